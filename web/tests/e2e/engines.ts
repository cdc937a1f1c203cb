import { spawn, type ChildProcess } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, mkdtempSync, openSync, readSync, readdirSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { test as base, type BrowserType, type LaunchOptions } from '@playwright/test';
import puppeteer from 'puppeteer-core';
import webdriver from 'selenium-webdriver';

// The page played in each engine its players' browsers are built on: Chromium through Playwright,
// Firefox ESR through puppeteer-core over WebDriver BiDi, and WebKitGTK through its own WebDriver
// (WebKitWebDriver, which starts MiniBrowser) in a private X server. A case is written once
// against a Tab, the few steps every engine takes alike, and runs in each of the projects
// chromium, firefox-esr and webkitgtk of playwright.config.ts:
//
//   import { test, expect } from './engines';
//   test('the page is named', async ({ openTab }) => {
//     const tab = await openTab({ language: 'de-DE' });
//     await tab.goto(url);
//     expect(await tab.evaluate(() => document.title)).toBe('Tavimo');
//   });
//
// Each tab is a browser of its own, sharing nothing with another tab, and is closed when its test
// ends (a failed test keeps a screenshot of each). Only the system's browsers are used, never a
// download: /usr/bin/chromium (TAVIMO_CHROMIUM), /usr/bin/firefox-esr (TAVIMO_FIREFOX), and
// WebKitWebDriver with Debian's MiniBrowser (TAVIMO_MINIBROWSER). MiniBrowser's window is never
// narrower than 447 CSS px: phone widths are Chromium's to emulate.

export type Engine = 'chromium' | 'firefox-esr' | 'webkitgtk';

export interface TabOptions {
  language?: string; // the browser's language, a BCP 47 tag with its region ("ar-EG"); en-US if not given
}

export type Key = 'Enter' | 'Tab' | 'Escape';

export interface Tab {
  readonly engine: Engine;
  // Navigates and returns once the page has loaded.
  goto(url: string): Promise<void>;
  reload(): Promise<void>;
  // Runs the function in the page and returns what it returns or resolves to, which must be plain
  // data. The function is sent as its source: it may use only its arguments (plain data too) and
  // the page's globals.
  evaluate<R, A extends unknown[]>(fn: (...args: A) => R | Promise<R>, ...args: A): Promise<R>;
  // Replaces the box's text with the text, typed key by key.
  fill(selector: string, text: string): Promise<void>;
  // A key pressed and released in the element that has the focus.
  press(key: Key): Promise<void>;
  click(selector: string): Promise<void>;
  screenshot(): Promise<Buffer>; // PNG
  // Closes its browser (the test's end closes those still open).
  close(): Promise<void>;
  // WebKitGTK only: what its window shows on the X server's screen, as the server draws it.
  readonly screen?: Screen;
}

export interface EngineOptions {
  engine: Engine; // the engine a project plays in (playwright.config.ts sets it for each project)
}

// The tab, its browser closed once however often it is asked to close.
function closedOnce(tab: Tab): Tab {
  let closed: Promise<void> | undefined;
  return { ...tab, close: () => (closed ??= tab.close()) };
}

export const test = base.extend<
  { openTab: (options?: TabOptions) => Promise<Tab> },
  EngineOptions & { display: () => Promise<Display> }
>({
  engine: ['chromium', { option: true, scope: 'worker' }],

  // The X server WebKitGTK draws in: one a worker, started when its first WebKitGTK tab opens.
  display: [
    async ({}, use) => {
      let started: Promise<Display> | undefined;
      await use(() => (started ??= startDisplay()));
      if (started) await (await started).stop();
    },
    { scope: 'worker' },
  ],

  openTab: async ({ engine, playwright, launchOptions, display }, use, testInfo) => {
    const opened: Tab[] = [];
    await use(async (options = {}) => {
      const language = options.language ?? 'en-US';
      const tab = closedOnce(
        engine === 'chromium'
          ? await chromiumTab(playwright.chromium, launchOptions, language)
          : engine === 'firefox-esr'
            ? await firefoxTab(language)
            : await webkitTab(await display(), language),
      );
      opened.push(tab);
      return tab;
    });
    if (testInfo.status !== testInfo.expectedStatus)
      for (const [i, tab] of opened.entries())
        await tab
          .screenshot()
          .then((png) => testInfo.attach(`${tab.engine} tab ${i + 1}`, { body: png, contentType: 'image/png' }))
          .catch(() => {});
    for (const tab of opened) await tab.close().catch(() => {});
  },
});
export { expect } from '@playwright/test';

// The function and its arguments as one expression that every engine evaluates alike.
function call(fn: (...args: never[]) => unknown, args: unknown[]): string {
  return `(${fn.toString()})(...${JSON.stringify(args)})`;
}

async function chromiumTab(chromium: BrowserType, launchOptions: LaunchOptions, language: string): Promise<Tab> {
  const browser = await chromium.launch(launchOptions);
  const context = await browser.newContext({ locale: language, serviceWorkers: 'allow' });
  const page = await context.newPage();
  return {
    engine: 'chromium',
    goto: async (url) => void (await page.goto(url)),
    reload: async () => void (await page.reload()),
    evaluate: (fn, ...args) => page.evaluate(call(fn, args)),
    fill: async (selector, text) => {
      await page.locator(selector).clear();
      await page.locator(selector).pressSequentially(text);
    },
    press: (key) => page.keyboard.press(key),
    click: (selector) => page.locator(selector).click(),
    screenshot: () => page.screenshot(),
    close: () => browser.close(),
  };
}

async function firefoxTab(language: string): Promise<Tab> {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath: process.env.TAVIMO_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    extraPrefsFirefox: { 'intl.accept_languages': language },
  });
  const page = (await browser.pages())[0] ?? (await browser.newPage());
  return {
    engine: 'firefox-esr',
    goto: async (url) => void (await page.goto(url)),
    reload: async () => void (await page.reload()),
    evaluate: (fn, ...args) => page.evaluate(call(fn, args)) as Promise<never>,
    fill: async (selector, text) => {
      await page.locator(selector).fill('');
      await page.type(selector, text);
    },
    press: (key) => page.keyboard.press(key),
    click: (selector) => page.click(selector),
    screenshot: async () => Buffer.from(await page.screenshot()),
    close: () => browser.close(),
  };
}

const { Builder, By, Key: Keys } = webdriver;
const kWebDriverKeys: Record<Key, string> = { Enter: Keys.ENTER, Tab: Keys.TAB, Escape: Keys.ESCAPE };

function miniBrowser(): string {
  if (process.env.TAVIMO_MINIBROWSER) return process.env.TAVIMO_MINIBROWSER;
  // Debian keeps it in its architecture's library folder.
  for (const folder of readdirSync('/usr/lib')) {
    const found = path.join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser');
    if (existsSync(found)) return found;
  }
  throw new Error("MiniBrowser not found: Debian's webkit2gtk-driver and libwebkit2gtk-4.1-0 bring it");
}

async function webkitTab(display: Display, language: string): Promise<Tab> {
  // WebKitGTK takes its language from the C library's locale: one is compiled for it.
  const locale = await display.locale(language);
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    env: { ...process.env, DISPLAY: display.name, LOCPATH: display.localeFolder, LC_ALL: locale, LANGUAGE: '' },
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  let log = '';
  driver.stderr!.on('data', (data) => (log += data));
  const url = `http://127.0.0.1:${port}`;
  try {
    await until(async () => (await fetch(`${url}/status`).catch(() => null))?.ok, `WebKitWebDriver to answer on ${url}`);
  } catch (error) {
    driver.kill();
    throw new Error(`${error} ${log}`);
  }
  let session: webdriver.WebDriver;
  try {
    session = await new Builder()
      .usingServer(url)
      .withCapabilities({
        browserName: 'MiniBrowser',
        'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
      })
      .build();
  } catch (error) {
    await ended(driver);
    throw error;
  }
  const geometry = await session.executeScript<number[]>(
    'return [screenX + outerWidth - innerWidth, screenY + outerHeight - innerHeight, devicePixelRatio]',
  );
  const screen = new Screen(display.framebuffer, geometry[0], geometry[1], geometry[2]);
  return {
    engine: 'webkitgtk',
    goto: (address) => session.get(address),
    reload: () => session.navigate().refresh(),
    evaluate: async (fn, ...args) => {
      const outcome = await session.executeAsyncScript<{ value?: never; error?: string }>(
        `const done = arguments[arguments.length - 1];
         Promise.resolve().then(() => ${call(fn, args)})
           .then((value) => done({ value }), (error) => done({ error: String(error) }));`,
      );
      if (outcome.error !== undefined) throw new Error(`in the page: ${outcome.error}`);
      return outcome.value as never;
    },
    fill: async (selector, text) => {
      const box = await session.findElement(By.css(selector));
      await box.clear();
      await box.sendKeys(text);
    },
    press: (key) => session.actions().sendKeys(kWebDriverKeys[key]).perform(),
    click: (selector) => session.findElement(By.css(selector)).click(),
    screenshot: async () => Buffer.from(await session.takeScreenshot(), 'base64'),
    screen,
    close: async () => {
      screen.close();
      await session.quit().catch(() => {});
      await ended(driver);
    },
  };
}

interface Display {
  name: string; // ":N"
  framebuffer: string; // the screen, as a file the server draws into
  localeFolder: string;
  locale(language: string): Promise<string>; // the C library's locale for a BCP 47 tag
  stop(): Promise<void>;
}

// A private X server, its screen kept in a file (Xvfb's -fbdir), so that what a window shows can
// be read as it is drawn.
async function startDisplay(): Promise<Display> {
  const folder = mkdtempSync(path.join(os.tmpdir(), 'tavimo-screen-'));
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp', '-fbdir', folder], {
    stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
  });
  let log = '';
  server.stderr!.on('data', (data) => (log += data));
  const number = await new Promise<string>((resolve, reject) => {
    let said = '';
    server.stdio[3]!.on('data', (data) => {
      said += data;
      if (said.includes('\n')) resolve(said.trim());
    });
    server.once('exit', () => reject(new Error(`Xvfb did not start: ${log}`)));
  });
  const localeFolder = path.join(folder, 'locales');
  mkdirSync(localeFolder);
  const compiled = new Map<string, Promise<string>>();
  return {
    name: `:${number}`,
    framebuffer: path.join(folder, 'Xvfb_screen0'),
    localeFolder,
    locale: (language) => {
      let locale = compiled.get(language);
      if (!locale) {
        const name = `${language.replace('-', '_')}.UTF-8`;
        locale = run('localedef', ['-i', language.replace('-', '_'), '-f', 'UTF-8', path.join(localeFolder, name)]).then(() => name);
        compiled.set(language, locale);
      }
      return locale;
    },
    stop: async () => {
      await ended(server);
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

// The X server's screen as the server draws it: pixels of a window's content, read from the
// screen's file at the moment asked, in the page's CSS pixels.
export class Screen {
  private readonly file: number;
  private readonly start: number;
  private readonly stride: number;
  private readonly row: Buffer;

  constructor(
    framebuffer: string,
    private readonly left: number, // where the page's content starts on the screen
    private readonly top: number,
    private readonly scale: number,
  ) {
    this.file = openSync(framebuffer, 'r');
    // An XWD file: its header and colour map, then the screen's rows of 32-bit pixels, blue first.
    const header = Buffer.alloc(100);
    readSync(this.file, header, 0, header.length, 0);
    this.start = header.readUInt32BE(0) + header.readUInt32BE(76) * 12;
    this.stride = header.readUInt32BE(48);
    this.row = Buffer.alloc(this.stride);
  }

  // The colours [r, g, b] of the pixels along a row of the page, from x to x + width.
  line(x: number, y: number, width: number): [number, number, number][] {
    const [sx, sy, count] = [Math.round((this.left + x) * this.scale), Math.round((this.top + y) * this.scale), Math.round(width * this.scale)];
    readSync(this.file, this.row, 0, count * 4, this.start + sy * this.stride + sx * 4);
    return Array.from({ length: count }, (_, i) => [this.row[i * 4 + 2], this.row[i * 4 + 1], this.row[i * 4]]);
  }

  pixel(x: number, y: number): [number, number, number] {
    return this.line(x, y, 1)[0];
  }

  close(): void {
    closeSync(this.file);
  }
}

// Waits until the condition holds, asking again every 50 ms, for up to the given time.
async function until(condition: () => Promise<unknown>, what: string, timeout = 15_000): Promise<void> {
  const end = Date.now() + timeout;
  while (!(await condition())) {
    if (Date.now() > end) throw new Error(`waited ${timeout} ms for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// A port no one listens on, for a server that must be told its port.
function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address() as { port: number };
      server.close(() => resolve(port));
    });
  });
}

function run(command: string, args: string[]): Promise<void> {
  return new Promise((resolve, reject) => {
    let said = '';
    const child = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'] });
    child.stderr!.on('data', (data) => (said += data));
    child.once('error', reject);
    child.once('exit', (code) => (code === 0 ? resolve() : reject(new Error(`${command} ${args.join(' ')}: ${code} ${said}`))));
  });
}

// Ends a process of ours and waits until it has gone.
function ended(child: ChildProcess): Promise<void> {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    child.once('exit', () => resolve());
    child.kill();
  });
}
