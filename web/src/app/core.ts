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

interface Vector<T> {
  size(): number;
  get(index: number): T;
  push_back(value: T): void;
  delete(): void;
}

export interface CoreModule {
  Strings: new () => Vector<string>;
  // language: the translation's name, empty for English; it picks the digits numbers are written in.
  clockFace(hour: number, min: number, language: string): Vector<Shape>;
  drawQuestion(seed: number): Time;
  bothBoxesFilled(hourText: string, minText: string): boolean;
  judge(hour: number, min: number, hourText: string, minText: string): 'right' | 'wrong' | 'inputError';
  revealText(hour: number, min: number, pattern: string, language: string): string;
  scoreText(correct: number, judged: number, pattern: string, language: string): string;
  cueFile(applause: boolean): string;
  cueWanted(soundOn: boolean, soundMissing: boolean): boolean;
  soundSwitchCaption(soundOn: boolean): string;
  chooseTranslation(preferred: Vector<string>, shipped: Vector<string>): string;
  translationFaces(language: string): Vector<string>;
  text(name: 'clock' | 'failed' | 'inputError' | 'reveal' | 'score' | 'soundOff' | 'soundOn'): string;
  splashTicksCounted(): number;
  splashTickMilliseconds(): number;
  smallestHintPixels(): number;
  clockSize(): number;
}

// The core's clock as a plain array (the core's list is freed at once).
export function clockShapes(core: CoreModule, time: Time, language: string): Shape[] {
  const list = core.clockFace(time.hour, time.min, language);
  try {
    return Array.from({ length: list.size() }, (_, i) => list.get(i));
  } finally {
    list.delete();
  }
}

export function chooseLanguage(core: CoreModule, preferred: readonly string[], shipped: readonly string[]): string {
  const toVector = (values: readonly string[]) => {
    const vector = new core.Strings();
    values.forEach((value) => vector.push_back(value));
    return vector;
  };
  const p = toVector(preferred);
  const s = toVector(shipped);
  try {
    return core.chooseTranslation(p, s);
  } finally {
    p.delete();
    s.delete();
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
