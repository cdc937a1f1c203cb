import { chooseLanguage, type CoreModule } from './core.js';
import { CuePlayer } from './cues.js';
import { Quiz, type Layout } from './quiz.js';
import { Texts, type Entries } from './texts.js';

async function json<T>(url: string): Promise<T> {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return (await response.json()) as T;
}

async function loadCore(): Promise<CoreModule> {
  const { default: factory } = (await import('../tavimo-core.mjs' as string)) as {
    default: () => Promise<CoreModule>;
  };
  return factory();
}

async function start(): Promise<void> {
  // The splash is in the page itself, so it paints at once; it stays whatever is pressed, while
  // the rest loads, for as long as the desktop's: its counted one-second ticks and the one that
  // closes it, about six seconds.
  const splashShown = performance.now();
  if ('serviceWorker' in navigator) void navigator.serviceWorker.register('sw.js').catch(() => {});

  const [core, layout, shipped] = await Promise.all([
    loadCore(),
    json<Layout>('data/layout.json'),
    json<string[]>('data/languages.json'),
  ]);
  const language = chooseLanguage(core, navigator.languages, shipped);
  const texts = new Texts(language, language ? await json<Entries>(`data/i18n/${language}.json`) : {});

  const cues = new CuePlayer();
  cues.prefetch([core.cueFile(true), core.cueFile(false)]);
  const stage = document.getElementById('stage') as HTMLElement;
  const quiz = new Quiz(stage, core, layout, texts, cues);

  const splashTicks = core.splashTicksCounted() + 1;
  const splashLeft = splashShown + splashTicks * core.splashTickMilliseconds() - performance.now();
  await new Promise((resolve) => setTimeout(resolve, Math.max(0, splashLeft)));
  document.getElementById('splash')?.remove();
  quiz.start();
}

void start();
