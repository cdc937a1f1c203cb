// Says so, in place of the splash, when the page cannot start: a file of the page that does not
// load (missing, or sent with a type the browser refuses) or a core that does not start. A classic
// script, run before the page's modules, as it must work when they do not. The build puts each
// language's words here: [text, direction] by translation, English under "".
const kFailedTexts: Record<string, [string, string]> = {};
let failedShown = false;
// This script says so now: the page's own message for when none runs is not needed.
document.getElementById('stalled')?.remove();

async function failedLanguage(): Promise<string> {
  // The core chooses the player's language, as everywhere.
  const shipped = Object.keys(kFailedTexts).filter(Boolean);
  try {
    const core = await (await import('../tavimo-core.js' as string)).default();
    const list = (values: readonly string[]) => {
      const strings = new core.Strings();
      values.forEach((value) => strings.push_back(value));
      return strings;
    };
    return core.chooseTranslation(list(navigator.languages), list(shipped)) as string;
  } catch {
    // Without it, the nearest by name: "pt-BR" reads pt_BR, "de-AT" de, "pt-PT" the one
    // Portuguese there is, "en" English.
    for (const tag of navigator.languages) {
      const [language, region] = tag.toLowerCase().split('-');
      if (language === 'en') return '';
      const named = (name: string) => shipped.find((s) => s.toLowerCase() === name);
      const found = named(`${language}_${region}`) || named(language) || shipped.find((s) => s.split('_')[0] === language);
      if (found) return found;
    }
    return '';
  }
}

async function tavimoFailed(): Promise<void> {
  const splash = document.getElementById('splash');
  if (failedShown || !splash) return; // the quiz is already up, or the message
  failedShown = true;
  const language = await failedLanguage();
  const [text, direction] = kFailedTexts[language] ?? kFailedTexts[''];
  const message = document.createElement('p');
  message.id = 'failed';
  message.setAttribute('role', 'alert');
  message.lang = language ? language.replace('_', '-') : 'en';
  message.dir = direction;
  message.textContent = text;
  splash.replaceChildren(message);
  splash.removeAttribute('aria-hidden');
}

// A script of the page that did not load or did not run. (The page's script adds the quiz's style
// sheet and says so itself when it does not load.)
addEventListener(
  'error',
  (event) => {
    if (event.target instanceof HTMLScriptElement || (event instanceof ErrorEvent && event.filename.startsWith(location.origin)))
      void tavimoFailed();
  },
  true,
);
