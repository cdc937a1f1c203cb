import type { Texts } from './texts.js';

// A modal message with OK, as the desktop program shows: Enter or a click on OK closes it, but not
// an Enter held down from before it appeared, nor one pressed before it was on screen.
export class Message {
  private readonly dialog: HTMLDialogElement;
  private readonly text: HTMLParagraphElement;
  private shownAt = Infinity;
  private close: (() => void) | null = null;

  constructor(doc: Document, texts: Texts) {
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
      if (!event.repeat && event.timeStamp >= this.shownAt) this.close?.();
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
    this.shownAt = Infinity;
    this.dialog.showModal();
    const view = this.dialog.ownerDocument.defaultView;
    // On screen from the next frame: keys pressed before that were meant for the answer.
    view?.requestAnimationFrame(() => view.requestAnimationFrame(() => (this.shownAt = performance.now())));
    return new Promise((resolve) => {
      this.close = () => {
        this.close = null;
        this.dialog.close();
        resolve();
      };
    });
  }
}
