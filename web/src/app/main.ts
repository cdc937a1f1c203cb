import { drawClock } from './clock.js';
import { chooseLanguage, chosenLocale, clockShapes, fontFamily, type CoreModule } from './core.js';
import { CuePlayer } from './cues.js';
import { Quiz, type Layout } from './quiz.js';
import { Texts, type Entries } from './texts.js';

async function json<T>(url: string): Promise<T> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return (await response.json()) as T;
}

async function loadCore(): Promise<CoreModule> {
  const { default: factory } = (await import('../tavimo-core.js' as string)) as {
    default: () => Promise<CoreModule>;
  };
  return factory();
}

// A new task, so that the page answers input between two long steps.
const nextTask = () => new Promise((resolve) => setTimeout(resolve));
const pageLoaded = () =>
  document.readyState === 'complete' ? Promise.resolve() : new Promise((resolve) => addEventListener('load', resolve, { once: true }));

// Draws a clock off screen: the first text drawn in a face loads the face, which takes long.
function loadClockFaces(core: CoreModule, language: string): void {
  const context = document.createElement('canvas').getContext('2d');
  if (context) drawClock(context, clockShapes(core, { hour: 12, min: 0 }, language), fontFamily(core, language));
}

// The quiz's style sheet, added here so that it does not hold up the splash's first paint (the
// page has it fetched meanwhile).
function loadStyleSheet(): Promise<void> {
  const link = document.createElement('link');
  link.rel = 'stylesheet';
  link.href = 'style.css';
  return new Promise((resolve, reject) => {
    link.addEventListener('load', () => resolve(), { once: true });
    link.addEventListener('error', () => reject(new Error(link.href)), { once: true });
    document.head.append(link);
  });
}

// The service worker keeps the page for offline play. It is registered once the page's own files
// are in, so that on a first visit it asks the server whether they changed rather than fetch them
// a second time; and it is fetched past the HTTP cache, so that a new release is seen on the next
// visit whatever caching headers the server sends.
async function keepForOffline(translation: string | null): Promise<void> {
  if (!('serviceWorker' in navigator)) return;
  await navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' });
  if (!translation) return;
  // It keeps only the translations read here: the player's goes to the worker that serves the next
  // visit. A new release's worker waiting to take over is told, not the worker it replaces:
  // Chromium stops that one for the new one to take over, and a message would start it again and
  // leave the new release waiting until a later visit. (register() settles once an update the
  // browser started has installed, which is just when it stops the old worker.)
  const registration = await navigator.serviceWorker.ready;
  (registration.waiting ?? registration.active)?.postMessage({ keep: translation });
}

async function start(): Promise<void> {
  // The splash is in the page itself, so it paints at once; it stays whatever is pressed, while
  // the rest loads, for as long as the desktop's: its counted one-second ticks and the one that
  // closes it, about six seconds.
  const splashShown = performance.now();
  const styleSheet = loadStyleSheet();

  const [core, layout, shipped] = await Promise.all([
    loadCore(),
    json<Layout>('data/layout.json'),
    json<string[]>('data/languages.json'),
  ]);
  const language = chooseLanguage(core, navigator.languages, shipped);
  const translation = language ? `data/i18n/${language}.json` : null;
  const texts = new Texts(
    language,
    translation ? await json<Entries>(translation) : {},
    chosenLocale(core, navigator.languages, language),
  );
  chosenTexts = texts;

  const cues = new CuePlayer();
  const cuesFetched = cues.prefetch([core.cueFile(true), core.cueFile(false)]);

  // Behind the splash, each long step in a task of its own, so that none holds up the page: the
  // clock's faces loaded, the quiz built and drawn, then styled and laid out unseen (the first
  // layout loads the texts' faces), so that showing it when the splash closes takes little.
  await nextTask();
  loadClockFaces(core, language);
  await nextTask();
  const stage = document.getElementById('stage') as HTMLElement;
  const quiz = new Quiz(stage, core, layout, texts, cues);
  await styleSheet;
  await nextTask();
  stage.style.visibility = 'hidden';
  stage.hidden = false;
  void getComputedStyle(stage).display; // styled now,
  await nextTask();
  void stage.offsetWidth; // laid out now: the next frame only paints
  void Promise.all([cuesFetched, pageLoaded()])
    .then(() => keepForOffline(translation))
    .catch(() => {}); // the page plays on without it

  const splashTicks = core.splashTicksCounted() + 1;
  const splashLeft = splashShown + splashTicks * core.splashTickMilliseconds() - performance.now();
  await new Promise((resolve) => setTimeout(resolve, Math.max(0, splashLeft)));
  document.getElementById('splash')?.remove();
  stage.style.visibility = '';
  quiz.start();
}

// A script of the page runs: the page's own message for when none does is not needed. Its English
// words are kept for when failed.js did not load.
const stalled = document.getElementById('stalled');
const kStalledText = stalled?.textContent ?? '';
stalled?.remove();
let chosenTexts: Texts | null = null; // the player's language, once known

// Says the page cannot start: failed.js, run before, in the player's language; where a filter
// refused it, here, in the language of the translation if it came, in English otherwise.
function cannotStart(): void {
  if (typeof tavimoFailed === 'function') {
    void tavimoFailed();
    return;
  }
  const splash = document.getElementById('splash');
  if (!splash) return;
  const message = document.createElement('p');
  message.id = 'failed';
  message.setAttribute('role', 'alert');
  message.lang = chosenTexts?.tag ?? 'en';
  message.dir = chosenTexts?.direction ?? 'ltr';
  message.textContent = chosenTexts ? chosenTexts.tr('Quiz', kStalledText) : kStalledText;
  splash.replaceChildren(message);
  splash.removeAttribute('aria-hidden');
}

start().catch(cannotStart);
