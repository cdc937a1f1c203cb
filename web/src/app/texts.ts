// The player's language: Tavimo's texts from the same translation files as the desktop program.

export type Entries = Record<string, Record<string, string | string[]>>;

const kCategories: readonly Intl.LDMLPluralRule[] = ['zero', 'one', 'two', 'few', 'many', 'other'];

// Which of a translation's numerus forms the number n takes. The forms come in the order of the
// language's plural categories (one, few, many ...), as Qt writes them; a category beyond the last
// form (the "other" of fractions, which whole hours never reach) takes the last.
export function formIndex(language: string, n: number, forms: number): number {
  const rules = new Intl.PluralRules(language.replace('_', '-'));
  const categories = kCategories.filter((c) => rules.resolvedOptions().pluralCategories.includes(c));
  const index = categories.indexOf(rules.select(n));
  return Math.min(Math.max(index, 0), forms - 1);
}

export class Texts {
  constructor(
    readonly language: string, // empty: English
    private readonly entries: Entries = {},
    // The player's language that chose this one, which picks the digits numbers are written in
    // (see chosenLocale); the language itself unless told.
    readonly locale: string = language,
  ) {}

  // The text in the player's language, or the English source where it has none; for a text with
  // numerus forms, the form for n.
  tr(context: string, source: string, n = -1): string {
    const value = this.entries[context]?.[source];
    if (value === undefined || value === '') return source;
    if (typeof value === 'string') return value;
    return value[formIndex(this.language, n, value.length)] ?? source;
  }

  get direction(): 'ltr' | 'rtl' {
    return this.tr('QGuiApplication', 'QT_LAYOUT_DIRECTION') === 'RTL' ? 'rtl' : 'ltr';
  }

  // The BCP 47 tag for the page's lang attribute.
  get tag(): string {
    return this.language ? this.language.replace('_', '-') : 'en';
  }
}
