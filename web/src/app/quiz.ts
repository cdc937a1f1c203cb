import { clockShapes, fontFamily, type CoreModule, type QuizSession } from './core.js';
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

const kHintPixels = 13;
const kSmallestScreenPixels = 16; // no text on the screen is smaller
// Less of the screen than this left by an on-screen keyboard: the keyboard is up (a browser's own
// bars come and go by less).
const kKeyboardPixels = 100;

// The main window of the desktop program, as a page: the clock, the two answer boxes, Submit, the
// hint, the score line and the sound switch, each where the main window's form puts it, or, where
// the design does not fit, one under the other below or beside the clock (the stylesheet chooses).
export class Quiz {
  private readonly session: QuizSession; // the question, the score and the sound switch
  private readonly design: Control; // the main window's size, which the page scales to fit
  private readonly clockSize: number; // the clock's canvas covers the face and its ring, from the corner
  private readonly canvas: HTMLCanvasElement;
  private clockPixels = 0; // the canvas's width when the clock was last drawn to its size
  private readonly prompt: HTMLLabelElement;
  private readonly hour: HTMLInputElement;
  private readonly min: HTMLInputElement;
  private readonly submit: HTMLButtonElement;
  private readonly hint: HTMLElement;
  private readonly hintTop: number; // the design's
  private hintScale = 0; // the design's scale the hint was last fitted to
  private readonly score: HTMLElement;
  private readonly scoreTop: number; // the design's, where the hint leaves room for it
  private readonly sound: HTMLButtonElement;
  private readonly message: Message;
  private readonly family: string; // the CSS font family of the player's script, numerals included

  constructor(
    private readonly stage: HTMLElement,
    private readonly core: CoreModule,
    layout: Layout,
    private readonly texts: Texts,
    private readonly cues: CuePlayer,
  ) {
    this.session = new core.QuizSession((english, n) => texts.tr('Quiz', english, n), texts.locale);
    const doc = stage.ownerDocument;
    // The page speaks the player's language: its tag for the browser's choice of forms and
    // hyphenation, its direction, and its script's faces.
    doc.documentElement.lang = texts.tag;
    doc.documentElement.dir = texts.direction;
    this.family = fontFamily(core, texts.language);
    doc.body.style.fontFamily = this.family;
    const ui = (name: string) => layout[name] ?? { x: 0, y: 0, width: 0, height: 0 };
    const tr = (text: string | undefined) => this.texts.tr('TfrmMain', text ?? '');
    // Each control's place in the design, for the stylesheet; the design's font size is also the
    // reflowed layout's measure.
    const place = <T extends HTMLElement>(element: T, control: Control, parent: HTMLElement, sized = true): T => {
      element.style.setProperty('--x', `${control.x}px`);
      element.style.setProperty('--y', `${control.y}px`);
      if (sized) {
        element.style.setProperty('--w', `${control.width}px`);
        element.style.setProperty('--h', `${control.height}px`);
      }
      for (const [key, value] of Object.entries(control.css ?? {}))
        element.style.setProperty(key === 'font-size' ? '--font' : key, value);
      parent.append(element);
      return element;
    };
    // The controls in the order they are read and reached, the two boxes and their colon on a line.
    const controls = doc.createElement('div');
    controls.id = 'controls';
    const answer = doc.createElement('div');
    answer.id = 'answer';
    const control = <T extends HTMLElement>(element: T, name: string, sized = true, parent = controls): T => {
      element.id = name;
      return place(element, ui(name), parent, sized);
    };

    this.design = ui('TfrmMain');
    stage.style.setProperty('--design-width', `${this.design.width}px`);
    stage.style.setProperty('--design-height', `${this.design.height}px`);
    this.clockSize = core.clockSize();

    this.canvas = doc.createElement('canvas');
    this.canvas.id = 'clock';
    this.canvas.setAttribute('role', 'img');
    this.canvas.setAttribute('aria-label', texts.tr('Quiz', core.text('clock'))); // what it is, not the time
    place(this.canvas, { x: 0, y: 0, width: this.clockSize, height: this.clockSize }, stage);
    stage.append(controls);

    this.prompt = control(doc.createElement('label'), 'Label1', false);
    this.prompt.textContent = tr(ui('Label1').text);
    this.prompt.htmlFor = 'edHour';

    controls.append(answer);
    this.hour = control(this.answerBox(), 'edHour', true, answer);
    this.hour.setAttribute('aria-label', tr(ui('edHour').accessibleName));
    control(doc.createElement('span'), 'Label2', false, answer).textContent = ui('Label2').text ?? ':';
    this.min = control(this.answerBox(), 'edMin', true, answer);
    this.min.setAttribute('aria-label', tr(ui('edMin').accessibleName));

    this.submit = control(doc.createElement('button'), 'btnSubmit');
    this.submit.type = 'button';
    this.submit.textContent = tr(ui('btnSubmit').text);
    this.submit.addEventListener('click', () => void this.checkAnswer()); // nothing while a box is empty

    this.hint = control(doc.createElement('p'), 'Label3');
    this.hint.style.setProperty('--h', 'auto');
    // Its example times in the school's digits, as the clock and the score write them.
    this.hint.textContent = core.withDigits(tr(ui('Label3').text), texts.locale);
    this.hintTop = ui('Label3').y;

    this.score = control(doc.createElement('output'), 'lblCorrect', false);
    this.score.setAttribute('aria-live', 'polite');
    this.score.textContent = tr(ui('lblCorrect').text);
    this.scoreTop = ui('lblCorrect').y;

    this.sound = control(doc.createElement('button'), 'lblSound', false);
    this.sound.type = 'button';
    const letter = core.soundShortcutLetter();
    this.sound.setAttribute('aria-keyshortcuts', `Control+${letter}`);
    this.sound.title = this.texts.tr('TfrmMain', 'Switches the sounds; shortcut %1').replace('%1', `Ctrl+${letter}`);
    this.sound.addEventListener('click', () => this.switchSound());
    doc.addEventListener('keydown', (event) => {
      if (event.ctrlKey && !event.altKey && !event.metaKey && event.key.toUpperCase() === letter) {
        event.preventDefault();
        if (!this.message.open) this.switchSound();
      }
    });

    this.message = new Message(doc, this.texts, () => this.canvas);
    this.showSoundCaption();
    const view = doc.defaultView;
    if (view) {
      view.addEventListener('resize', () => this.layOut());
      view.visualViewport?.addEventListener('resize', () => this.layOut());
      // The clock also changes size when the texts under it do.
      new ResizeObserver(() => this.sharpenClock(view)).observe(this.canvas);
    }
    this.layOut();
  }

  start(): void {
    this.stage.hidden = false;
    this.hintScale = 0; // fitted afresh, its faces in
    this.layOut();
    this.hour.focus();
  }

  // The hint wraps within its width in the design; rather than run into the score line below, its
  // text is made a little smaller, never below what a child reads easily nor under 16 px on the
  // screen at the design's scale (larger than the form's, where the scale is small); where it still
  // does not fit, the score line goes down under it. Measured on a copy at the design's width.
  private fitHint(scale: number): void {
    if (scale === this.hintScale) return;
    this.hintScale = scale;
    const body = this.stage.ownerDocument.body;
    const copy = body.appendChild(this.hint.cloneNode(true) as HTMLElement);
    copy.removeAttribute('id');
    Object.assign(copy.style, {
      position: 'absolute', visibility: 'hidden', left: '0', top: '0', margin: '0', padding: '0',
      boxSizing: 'border-box', width: this.hint.style.getPropertyValue('--w'), lineHeight: '1.2', whiteSpace: 'pre-line',
    });
    const bottom = (pixels: number) => {
      copy.style.fontSize = `${pixels}px`;
      return this.hintTop + copy.getBoundingClientRect().height;
    };
    // (rounded up to the 1/64 px that layout rounds to)
    const smallest = Math.max(this.core.smallestHintPixels(), Math.ceil((kSmallestScreenPixels / scale) * 64) / 64);
    let pixels = Math.max(kHintPixels, smallest);
    while (pixels > smallest && bottom(pixels) > this.scoreTop) pixels = Math.max(smallest, pixels - 1);
    this.setPixels(this.score, '--y', Math.max(this.scoreTop, Math.ceil(bottom(pixels))));
    copy.remove();
    this.hint.style.setProperty('--font', `${pixels}px`);
  }

  // The layout the stylesheet chose; the design scaled to fit the window (up to the style sheet's
  // --growth), or the reflowed layout told what it needs to keep the boxes in sight; the clock
  // drawn at the device's own pixels.
  private layOut(): void {
    const doc = this.stage.ownerDocument;
    const view = doc.defaultView;
    if (!view) return;
    this.followKeyboard(view);
    const style = getComputedStyle(doc.documentElement);
    const largest = Number(style.getPropertyValue('--growth'));
    if (style.getPropertyValue('--layout').trim() === 'design') {
      const { width, height } = this.design;
      const scale = Math.min(view.innerWidth / width, view.innerHeight / height, largest);
      this.stage.style.setProperty('--scale', String(scale));
      this.stage.style.setProperty('--left', `${(view.innerWidth - width * scale) / 2}px`);
      this.stage.style.setProperty('--top', `${(view.innerHeight - height * scale) / 2}px`);
      this.fitHint(scale);
    } else if (!this.stage.hidden) {
      this.fitHint(largest); // the reflowed layout's texts are the design's at that scale
      // What the clock leaves room for under it: the prompt, the boxes and Submit, or all the
      // controls, with the gap above them and the page's margins.
      const gaps = 3 * 16;
      const top = this.prompt.getBoundingClientRect().top;
      this.setPixels(this.stage, '--essentials', Math.ceil(this.submit.getBoundingClientRect().bottom - top + gaps));
      this.setPixels(this.stage, '--all', Math.ceil(this.sound.getBoundingClientRect().bottom - top + gaps));
    }
    this.sharpenClock(view);
    this.message.place();
    this.keepAnswerInSight(view);
  }

  // The clock drawn again at the device's pixels when its size on the screen changes.
  private sharpenClock(view: Window): void {
    const pixels = Math.round(this.canvas.getBoundingClientRect().width * view.devicePixelRatio);
    if (pixels > 0 && pixels !== this.clockPixels) {
      this.clockPixels = pixels;
      this.canvas.width = pixels;
      this.canvas.height = pixels;
      this.drawClock();
    }
  }

  // An on-screen keyboard covers the bottom of the screen without making the page smaller: the
  // page is told how much is left in sight (the reflowed layout, chosen while a keyboard is up,
  // shrinks the clock to keep the boxes and Submit beside it) and room to scroll them up.
  private followKeyboard(view: Window): void {
    const root = view.document.documentElement;
    const seen = view.visualViewport;
    const keyboard = seen ? view.innerHeight - seen.height * seen.scale : 0;
    if (keyboard > kKeyboardPixels) {
      root.setAttribute('data-keyboard', '');
      this.setPixels(root, '--visible-height', Math.floor(seen!.height * seen!.scale));
      this.setPixels(root, '--keyboard', Math.ceil(keyboard));
    } else if (root.hasAttribute('data-keyboard')) {
      root.removeAttribute('data-keyboard');
      root.style.removeProperty('--visible-height');
      root.style.removeProperty('--keyboard');
    }
  }

  // While a keyboard is up and the player is answering, the clock, the boxes and Submit in sight,
  // or at least the boxes and Submit.
  private keepAnswerInSight(view: Window): void {
    const root = view.document.documentElement;
    const focused = view.document.activeElement;
    if (!root.hasAttribute('data-keyboard') || this.message.open) return;
    if (focused !== this.hour && focused !== this.min && focused !== this.submit) return;
    const seen = view.visualViewport!;
    const margin = 8;
    const bottom = this.submit.getBoundingClientRect().bottom + margin;
    let top = Math.min(this.canvas.getBoundingClientRect().top, this.prompt.getBoundingClientRect().top) - margin;
    if (bottom - top > seen.height) top = this.hour.getBoundingClientRect().top - margin;
    if (top < seen.offsetTop) view.scrollBy(0, top - seen.offsetTop);
    else if (bottom > seen.offsetTop + seen.height) view.scrollBy(0, bottom - seen.offsetTop - seen.height);
  }

  // Sets a length only when it changes: each change lays the page out again.
  private setPixels(element: HTMLElement, name: string, pixels: number): void {
    if (element.style.getPropertyValue(name) !== `${pixels}px`) element.style.setProperty(name, `${pixels}px`);
  }

  private drawClock(): void {
    const context = this.canvas.getContext('2d');
    if (!context) return;
    context.setTransform(this.canvas.width / this.clockSize, 0, 0, this.canvas.height / this.clockSize, 0, 0);
    context.clearRect(0, 0, this.clockSize, this.clockSize);
    drawClock(context, clockShapes(this.core, this.session.question(), this.texts.locale), this.family);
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
    return this.session.ready(this.hour.value, this.min.value);
  }

  private async checkAnswer(): Promise<void> {
    // Nothing, when an answer's message is still up: an Enter or a click then is no second answer.
    const outcome = this.session.checkAnswer(this.hour.value, this.min.value);
    if (outcome.verdict === 'none') return;
    try {
      if (outcome.cue) this.cues.play(outcome.cue); // plays on while the message is open
      if (outcome.message) await this.message.show(outcome.message);
      if (outcome.score) this.score.textContent = outcome.score;
      this.clearAnswerBoxes();
    } finally {
      this.session.finishAnswer();
    }
    if (outcome.newQuestion) this.drawClock();
  }

  private clearAnswerBoxes(): void {
    this.min.value = '';
    this.hour.value = '';
    this.hour.focus();
  }

  private switchSound(): void {
    this.session.switchSound(); // a cue already playing plays on
    this.showSoundCaption();
  }

  private showSoundCaption(): void {
    this.sound.textContent = this.session.soundSwitchCaption();
  }
}
