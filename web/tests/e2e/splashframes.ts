import type { Tab } from './engines';

// When the splash's name and its picture first come on the screen as the page opens in WebKitGTK,
// read off the X server's screen as it is drawn (Tab.screen): for the splash test, and for the
// benchmark's figures.

interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface SplashPlaces {
  picture: Rect;
  name: Rect;
}

// Where the splash puts its picture and its name in a window of the tab's size.
export function splashPlaces(tab: Tab): Promise<SplashPlaces> {
  return tab.evaluate(() => {
    const rect = (selector: string) => {
      const { x, y, width, height } = document.querySelector(selector)!.getBoundingClientRect();
      return { x, y, width, height };
    };
    return { picture: rect('#splash img'), name: rect('#splash span') };
  });
}

export interface SplashFrames {
  // Times from the navigation's start (the page's time origin), in ms; NaN for never.
  name: number; // the name first on the screen
  picture: number; // the whole picture first on the screen
  pictureWithName: boolean; // the picture already there when the name first was
  firstPaint: number; // the page's own first-contentful-paint
  pictureLoaded: number; // the picture's last byte in
}

// Opens the URL in the tab and watches its screen until the name and the picture have both come,
// for up to ten seconds; then waits for the page to have loaded. The places come from another tab
// of the same size (a first visit in this one must find nothing of the page in its caches).
export async function watchSplash(tab: Tab, url: string, places: SplashPlaces): Promise<SplashFrames> {
  const screen = tab.screen!;
  const { picture, name } = places;
  // The picture's own points, in its 512 x 512: the hub, the hour and minute hands, the face.
  const at = (x: number, y: number) => screen.pixel(picture.x + (x * picture.width) / 512, picture.y + (y * picture.height) / 512);
  const pictureShown = () => {
    const [hub, hourHand, minuteHand, face] = [at(256, 256), at(380, 256), at(256, 120), at(120, 256)];
    return (
      Math.max(...hub) < 60 &&
      hourHand[0] > 180 && hourHand[1] < 80 && hourHand[2] < 80 &&
      minuteHand[1] > 90 && minuteHand[0] < 90 && minuteHand[2] < 90 &&
      face[0] < 245 && face[1] > 240 && face[2] > 240
    );
  };
  // The name's ink: dark pixels in its box, which over the picture's face has none of its own.
  const nameShown = () => {
    let ink = 0;
    for (let y = name.y + 2; y < name.y + name.height - 2; y += 2)
      for (const [r, g, b] of screen.line(name.x, y, name.width)) if (r + g + b < 200) ++ink;
    return ink >= 20;
  };
  const now = () => performance.timeOrigin + performance.now();

  // The navigation starts once the script that asks for it has returned.
  await tab.evaluate((address: string) => void setTimeout(() => location.assign(address)), url);
  const from = now();
  let nameAt = NaN;
  let pictureAt = NaN;
  let pictureWithName = false;
  while ((Number.isNaN(nameAt) || Number.isNaN(pictureAt)) && now() - from < 10_000) {
    const time = now();
    // The name first: a frame is drawn on the screen from its top down, so a picture of the same
    // frame is there by the time the name is.
    const nameNow = nameShown();
    const pictureNow = pictureShown();
    if (nameNow && Number.isNaN(nameAt)) {
      nameAt = time;
      pictureWithName = pictureNow;
    }
    if (pictureNow && Number.isNaN(pictureAt)) pictureAt = time;
    await new Promise((resolve) => setTimeout(resolve, 1));
  }
  type Times = { origin: number; firstPaint: number | null; pictureLoaded: number | null };
  let page: Times | null = null;
  const end = now() + 20_000;
  while (!page && now() < end) {
    // Asked again while the navigation is still under way.
    page = await tab
      .evaluate((): Times | null =>
        document.readyState === 'complete'
          ? {
              origin: performance.timeOrigin,
              firstPaint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
              pictureLoaded:
                (performance.getEntriesByName(new URL('images/splash.jpg', location.href).href)[0] as PerformanceResourceTiming | undefined)
                  ?.responseEnd ?? null,
            }
          : null,
      )
      .catch(() => null);
    if (!page) await new Promise((resolve) => setTimeout(resolve, 50));
  }
  if (!page) throw new Error(`${url} did not load`);
  return {
    name: nameAt - page.origin,
    picture: pictureAt - page.origin,
    pictureWithName,
    firstPaint: page.firstPaint ?? NaN,
    pictureLoaded: page.pictureLoaded ?? NaN,
  };
}
