import type { Texts } from './texts.js';

const kMargin = 12;
const kWidest = 448;
const kNarrowestBeside = 200;

// A modal message with OK, as the desktop program shows: Enter or a click on OK closes it, but not
// an Enter held down from before it appeared, nor one pressed before it opened (the second press
// of a double Enter that answered, still waiting in a busy page's queue).
// It stands beside the clock, or below it where there is no room beside, never over it: the child
// compares the time it gives with the hands.
export class Message {
  private readonly dialog: HTMLDialogElement;
  private readonly text: HTMLParagraphElement;
  private openedAt = Infinity;
  private close: (() => void) | null = null;

  constructor(
    doc: Document,
    texts: Texts,
    private readonly clock: () => Element | null = () => null,
  ) {
    this.dialog = doc.createElement('dialog');
    this.dialog.id = 'message';
    this.dialog.setAttribute('aria-labelledby', 'messageText');
    this.text = doc.createElement('p');
    this.text.id = 'messageText';
    const ok = doc.createElement('button');
    ok.type = 'button';
    ok.id = 'messageOk';
    ok.textContent = texts.tr('QPlatformTheme', 'OK');
    ok.addEventListener('click', () => this.close?.());
    this.dialog.append(this.text, ok);
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      // A key's time is when it was pressed, however late a slow page takes it.
      if (!event.repeat && event.timeStamp >= this.openedAt) this.close?.();
    });
    // Escape closes it too, as it does a desktop message.
    this.dialog.addEventListener('cancel', (event) => {
      event.preventDefault();
      this.close?.();
    });
    doc.body.append(this.dialog);
  }

  get open(): boolean {
    return this.dialog.open;
  }

  show(text: string): Promise<void> {
    this.text.textContent = text;
    this.dialog.showModal();
    this.openedAt = performance.now();
    this.place();
    return new Promise((resolve) => {
      this.close = () => {
        this.close = null;
        this.openedAt = Infinity;
        this.dialog.close();
        resolve();
      };
    });
  }

  // Puts the open message beside the clock if there is room for it there, else below it, within
  // what is in sight of the page (an on-screen keyboard may cover the rest).
  place(): void {
    const style = this.dialog.style;
    style.cssText = '';
    const clockShape = this.clock();
    if (!this.dialog.open || !clockShape) return;
    const doc = this.dialog.ownerDocument;
    const view = doc.defaultView!;
    let clock = clockShape.getBoundingClientRect();
    if (clock.width === 0) return;
    const seen = view.visualViewport;
    const seenTop = seen?.offsetTop ?? 0;
    const seenHeight = seen?.height ?? view.innerHeight;
    const width = doc.documentElement.clientWidth;
    const roomBeside = width - clock.right - 2 * kMargin;
    Object.assign(style, { inset: 'auto', margin: '0', maxWidth: 'none', boxSizing: 'border-box', overflow: 'auto' });
    style.maxHeight = `${seenHeight - 2 * kMargin}px`;
    if (roomBeside >= kNarrowestBeside) {
      const beside = Math.min(roomBeside, kWidest);
      style.width = `${beside}px`;
      style.left = `${clock.right + kMargin + (roomBeside - beside) / 2}px`;
      const height = this.dialog.offsetHeight;
      const middle = clock.top + (clock.height - height) / 2;
      style.top = `${Math.max(seenTop + kMargin, Math.min(middle, seenTop + seenHeight - height - kMargin))}px`;
      return;
    }
    const below = Math.min(width - 2 * kMargin, kWidest);
    style.width = `${below}px`;
    style.left = `${(width - below) / 2}px`;
    const height = this.dialog.offsetHeight;
    // The clock's top brought into sight when the message would not fit under it as it stands.
    if (clock.top < seenTop || clock.bottom + kMargin + height > seenTop + seenHeight - kMargin) {
      view.scrollBy(0, clock.top - seenTop - kMargin);
      clock = clockShape.getBoundingClientRect();
    }
    style.top = `${Math.max(seenTop + kMargin, Math.min(clock.bottom + kMargin, seenTop + seenHeight - height - kMargin))}px`;
  }
}
