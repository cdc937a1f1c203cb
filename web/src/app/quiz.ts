import { clockShapes, fontFamily, type CoreModule, type Time } from './core.js';
import { drawClock } from './clock.js';
import type { CuePlayer } from './cues.js';
import { Message } from './message.js';
import type { Texts } from './texts.js';

export interface Control {
  x: number;
  y: number;
  width: number;
  height: number;
  text?: string;
  accessibleName?: string;
  css?: Record<string, string>;
}
export type Layout = Record<string, Control>;

const kSoundShortcut = 'Ctrl+M';
const kHintPixels = 13;

// The main window of the desktop program, as a page: the clock, the two answer boxes, Submit, the
// hint, the score line and the sound switch, each where the main window's form puts it.
export class Quiz {
  private question: Time;
  private correct = 0;
  private judged = 0;
  private soundOn = true;
  private judging = false;
  private readonly design: Control; // the main window's size, which the page scales to fit
  private readonly clockSize: number; // the clock's canvas covers the face and its ring, from the corner
  private readonly canvas: HTMLCanvasElement;
  private readonly hour: HTMLInputElement;
  private readonly min: HTMLInputElement;
  private readonly hint: HTMLElement;
  private readonly score: HTMLElement;
  private readonly sound: HTMLButtonElement;
  private readonly message: Message;

  constructor(
    private readonly stage: HTMLElement,
    private readonly core: CoreModule,
    layout: Layout,
    private readonly texts: Texts,
    private readonly cues: CuePlayer,
    private readonly seed: () => number = () => Math.floor(performance.timeOrigin + performance.now()) >>> 0,
  ) {
    const doc = stage.ownerDocument;
    // The page speaks the player's language: its tag for the browser's choice of forms and
    // hyphenation, its direction, and its script's faces.
    doc.documentElement.lang = texts.tag;
    doc.documentElement.dir = texts.direction;
    doc.body.style.fontFamily = fontFamily(core, texts.language);
    const ui = (name: string) => layout[name] ?? { x: 0, y: 0, width: 0, height: 0 };
    const tr = (text: string | undefined) => this.texts.tr('TfrmMain', text ?? '');
    const place = <T extends HTMLElement>(element: T, name: string, sized = true): T => {
      const control = ui(name);
      element.id = name;
      element.style.left = `${control.x}px`;
      element.style.top = `${control.y}px`;
      if (sized) {
        element.style.width = `${control.width}px`;
        element.style.height = `${control.height}px`;
      }
      for (const [key, value] of Object.entries(control.css ?? {})) element.style.setProperty(key, value);
      stage.append(element);
      return element;
    };

    this.design = ui('TfrmMain');
    stage.style.width = `${this.design.width}px`;
    stage.style.height = `${this.design.height}px`;
    this.clockSize = core.clockSize();

    this.canvas = doc.createElement('canvas');
    this.canvas.id = 'clock';
    this.canvas.style.width = `${this.clockSize}px`;
    this.canvas.style.height = `${this.clockSize}px`;
    this.canvas.setAttribute('role', 'img');
    this.canvas.setAttribute('aria-label', texts.tr('Quiz', core.text('clock'))); // what it is, not the time
    stage.append(this.canvas);

    const prompt = place(doc.createElement('label'), 'Label1', false);
    prompt.textContent = tr(ui('Label1').text);
    prompt.htmlFor = 'edHour';

    this.hour = place(this.answerBox(), 'edHour');
    this.hour.setAttribute('aria-label', tr(ui('edHour').accessibleName));
    place(doc.createElement('span'), 'Label2', false).textContent = ui('Label2').text ?? ':';
    this.min = place(this.answerBox(), 'edMin');
    this.min.setAttribute('aria-label', tr(ui('edMin').accessibleName));

    const submit = place(doc.createElement('button'), 'btnSubmit');
    submit.type = 'button';
    submit.textContent = tr(ui('btnSubmit').text);
    submit.addEventListener('click', () => {
      if (this.boxesFilled()) void this.checkAnswer();
    });

    this.hint = place(doc.createElement('p'), 'Label3');
    this.hint.style.height = 'auto';
    this.hint.textContent = tr(ui('Label3').text);

    this.score = place(doc.createElement('output'), 'lblCorrect', false);
    this.score.setAttribute('aria-live', 'polite');
    this.score.textContent = tr(ui('lblCorrect').text);

    this.sound = place(doc.createElement('button'), 'lblSound', false);
    this.sound.type = 'button';
    this.sound.setAttribute('aria-keyshortcuts', 'Control+M');
    this.sound.title = this.texts.tr('TfrmMain', 'Switches the sounds; shortcut %1').replace('%1', kSoundShortcut);
    this.sound.addEventListener('click', () => this.switchSound());
    doc.addEventListener('keydown', (event) => {
      if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === 'm') {
        event.preventDefault();
        if (!this.message.open) this.switchSound();
      }
    });

    this.message = new Message(doc, this.texts);
    this.showSoundCaption();
    this.question = this.core.drawQuestion(this.seed());
    this.resize();
    doc.defaultView?.addEventListener('resize', () => this.resize());
  }

  start(): void {
    this.stage.hidden = false;
    this.fitHint();
    this.resize();
    this.hour.focus();
  }

  // The hint wraps within its width; rather than run into the score line below, its text is made
  // a little smaller, never below what a child reads easily.
  private fitHint(): void {
    for (let pixels = kHintPixels; pixels >= this.core.smallestHintPixels(); --pixels) {
      this.hint.style.fontSize = `${pixels}px`;
      if (this.hint.offsetTop + this.hint.offsetHeight <= this.score.offsetTop) return;
    }
  }

  // The design scaled to fit the window, the clock drawn at the device's own pixels.
  private resize(): void {
    const view = this.stage.ownerDocument.defaultView;
    if (!view) return;
    const { width, height } = this.design;
    const scale = Math.min(view.innerWidth / width, view.innerHeight / height);
    const left = (view.innerWidth - width * scale) / 2;
    const top = (view.innerHeight - height * scale) / 2;
    this.stage.style.transform = `translate(${left}px, ${top}px) scale(${scale})`;
    const pixels = Math.round(this.clockSize * scale * view.devicePixelRatio);
    this.canvas.width = pixels;
    this.canvas.height = pixels;
    this.drawClock();
  }

  private drawClock(): void {
    const context = this.canvas.getContext('2d');
    if (!context) return;
    context.setTransform(this.canvas.width / this.clockSize, 0, 0, this.canvas.height / this.clockSize, 0, 0);
    context.clearRect(0, 0, this.clockSize, this.clockSize);
    drawClock(
      context,
      clockShapes(this.core, this.question, this.texts.language),
      fontFamily(this.core, this.texts.language),
    );
  }

  private answerBox(): HTMLInputElement {
    const box = this.stage.ownerDocument.createElement('input');
    box.type = 'text';
    box.inputMode = 'numeric';
    box.autocomplete = 'off';
    box.spellcheck = false;
    box.dir = 'ltr';
    // A box reached by Tab keeps its text whole, the caret after it, as on the desktop: a digit
    // typed there is added, not put in the text's place.
    box.addEventListener('focus', () => box.setSelectionRange(box.value.length, box.value.length));
    box.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter' || event.repeat || event.isComposing) return;
      // The Enter that submits is used up here.
      event.preventDefault();
      if (this.boxesFilled()) void this.checkAnswer();
    });
    return box;
  }

  private boxesFilled(): boolean {
    return this.core.bothBoxesFilled(this.hour.value, this.min.value);
  }

  private async checkAnswer(): Promise<void> {
    // An Enter or a click that arrives while an answer is being judged is not another answer.
    if (this.judging) return;
    this.judging = true;
    try {
      const { hour, min } = this.question;
      const verdict = this.core.judge(hour, min, this.hour.value, this.min.value);
      if (verdict === 'inputError') {
        await this.message.show(this.texts.tr('Quiz', this.core.text('inputError')));
        this.clearAnswerBoxes();
        return;
      }
      if (verdict === 'right') {
        ++this.correct;
        this.playCue(true);
      } else {
        this.playCue(false); // plays on while the message is open
        const pattern = this.texts.tr('Quiz', this.core.text('reveal'), hour);
        await this.message.show(this.core.revealText(hour, min, pattern, this.texts.language));
      }
      ++this.judged;
      this.score.textContent = this.core.scoreText(
        this.correct,
        this.judged,
        this.texts.tr('Quiz', this.core.text('score')),
        this.texts.language,
      );
      this.clearAnswerBoxes();
      this.question = this.core.drawQuestion(this.seed());
      this.drawClock();
    } finally {
      this.judging = false;
    }
  }

  private clearAnswerBoxes(): void {
    this.min.value = '';
    this.hour.value = '';
    this.hour.focus();
  }

  private playCue(applause: boolean): void {
    if (this.core.cueWanted(this.soundOn, false)) this.cues.play(this.core.cueFile(applause));
  }

  private switchSound(): void {
    this.soundOn = !this.soundOn;
    if (!this.soundOn) this.cues.stop();
    this.showSoundCaption();
  }

  private showSoundCaption(): void {
    this.sound.textContent = this.texts.tr('Quiz', this.core.soundSwitchCaption(this.soundOn));
  }
}
