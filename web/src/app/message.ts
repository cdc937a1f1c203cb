import type { Texts } from './texts.js';

// A modal message with OK, as the desktop program shows: Enter or a click on OK closes it, but not
// an Enter held down from before it appeared, nor one pressed before it opened (the second press
// of a double Enter that answered, still waiting in a busy page's queue).
export class Message {
  private readonly dialog: HTMLDialogElement;
  private readonly text: HTMLParagraphElement;
  private openedAt = Infinity;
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
    return new Promise((resolve) => {
      this.close = () => {
        this.close = null;
        this.openedAt = Infinity;
        this.dialog.close();
        resolve();
      };
    });
  }
}
