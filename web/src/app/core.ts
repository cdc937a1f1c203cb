// The quiz's core, compiled to WebAssembly: the same rules, texts and clock as the desktop program.

export interface Time {
  hour: number;
  min: number;
}

export interface Shape {
  kind: 'ellipse' | 'text' | 'line';
  colour: string;
  penWidth: number;
  fill: string;
  fontPoints: number;
  x1: number;
  y1: number;
  x2: number;
  y2: number;
  text: string;
  usual: string; // the text in 0-9, whose place it takes
}

// What an answer asks of the page, in this order: start the cue, show the message and wait until it
// is dismissed, write the score line, empty both boxes, finish the answer, then draw the clock
// again when a new question is due. An empty text stands for none.
export interface Outcome {
  verdict: 'right' | 'wrong' | 'inputError' | 'none'; // none: nothing was judged
  cue: string; // the cue's sound file
  message: string;
  score: string;
  newQuestion: boolean;
}

// One run of the quiz, the same as the desktop window's: the question, the score, the sound switch.
export interface QuizSession {
  question(): Time; // drawn anew only when one is due
  ready(hourText: string, minText: string): boolean; // both boxes hold something
  checkAnswer(hourText: string, minText: string): Outcome;
  finishAnswer(): void; // the outcome has been shown: the next question is due
  switchSound(): void; // for the answers after it
  soundSwitchCaption(): string;
}

interface Vector<T> {
  size(): number;
  get(index: number): T;
  push_back(value: T): void;
  delete(): void;
}

export interface CoreModule {
  Strings: new () => Vector<string>;
  // locale, here and below, picks the digits numbers are written in: the player's language that
  // chose the translation (chosenLocale), or the translation's name, empty for English.
  clockFace(hour: number, min: number, locale: string): Vector<Shape>;
  // translate(english, n): one of the core's texts in the player's language, n choosing among the
  // forms of one that changes with a number (-1 for the others).
  QuizSession: new (translate: (english: string, n: number) => string, locale: string) => QuizSession;
  revealText(hour: number, min: number, pattern: string, locale: string): string;
  scoreText(correct: number, judged: number, pattern: string, locale: string): string;
  withDigits(text: string, locale: string): string; // its digits 0-9 in the school's
  chosenLocale(preferred: Vector<string>, translation: string): string;
  cueFile(applause: boolean): string;
  soundSwitchCaption(soundOn: boolean): string;
  chooseTranslation(preferred: Vector<string>, shipped: Vector<string>): string;
  translationFaces(language: string): Vector<string>;
  text(name: 'clock' | 'failed' | 'inputError' | 'reveal' | 'score' | 'soundOff' | 'soundOn'): string;
  splashTicksCounted(): number;
  splashTickMilliseconds(): number;
  smallestHintPixels(): number;
  soundShortcutLetter(): string; // pressed with Ctrl
  clockSize(): number;
}

// The core's clock as a plain array (the core's list is freed at once).
export function clockShapes(core: CoreModule, time: Time, locale: string): Shape[] {
  const list = core.clockFace(time.hour, time.min, locale);
  try {
    return Array.from({ length: list.size() }, (_, i) => list.get(i));
  } finally {
    list.delete();
  }
}

function toVector(core: CoreModule, values: readonly string[]): Vector<string> {
  const vector = new core.Strings();
  values.forEach((value) => vector.push_back(value));
  return vector;
}

export function chooseLanguage(core: CoreModule, preferred: readonly string[], shipped: readonly string[]): string {
  const p = toVector(core, preferred);
  const s = toVector(core, shipped);
  try {
    return core.chooseTranslation(p, s);
  } finally {
    p.delete();
    s.delete();
  }
}

// Which of the player's languages chose the translation, for its school digits ("ar-MA": 0-9).
export function chosenLocale(core: CoreModule, preferred: readonly string[], translation: string): string {
  const p = toVector(core, preferred);
  try {
    return core.chosenLocale(p, translation);
  } finally {
    p.delete();
  }
}

// The CSS font family the language's texts and the clock's numerals are drawn in: its script's
// faces, as on the desktop, then the browser's sans-serif.
export function fontFamily(core: CoreModule, language: string): string {
  const list = core.translationFaces(language);
  try {
    const faces = Array.from({ length: list.size() }, (_, i) => `"${list.get(i)}"`);
    return [...faces, 'sans-serif'].join(', ');
  } finally {
    list.delete();
  }
}
