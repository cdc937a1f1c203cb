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
}

interface Vector<T> {
  size(): number;
  get(index: number): T;
  push_back(value: T): void;
  delete(): void;
}

export interface CoreModule {
  Strings: new () => Vector<string>;
  clockFace(hour: number, min: number): Vector<Shape>;
  drawQuestion(seed: number): Time;
  bothBoxesFilled(hourText: string, minText: string): boolean;
  judge(hour: number, min: number, hourText: string, minText: string): 'right' | 'wrong' | 'inputError';
  revealText(hour: number, min: number, pattern: string): string;
  scoreText(correct: number, judged: number, pattern: string): string;
  cueFile(applause: boolean): string;
  cueWanted(soundOn: boolean, soundMissing: boolean): boolean;
  soundSwitchCaption(soundOn: boolean): string;
  chooseTranslation(preferred: Vector<string>, shipped: Vector<string>): string;
  text(name: 'inputError' | 'reveal' | 'score' | 'soundOff' | 'soundOn'): string;
  splashTicksCounted(): number;
  splashTickMilliseconds(): number;
  smallestHintPixels(): number;
  clockSize(): number;
}

// The core's clock as a plain array (the core's list is freed at once).
export function clockShapes(core: CoreModule, time: Time): Shape[] {
  const list = core.clockFace(time.hour, time.min);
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
