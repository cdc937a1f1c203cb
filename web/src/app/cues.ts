// The applause and the Oops through Web Audio: each file fetched and decoded once; a new cue stops
// the one still playing; a file that is missing or cannot be decoded stays silent.
export class CuePlayer {
  private context: AudioContext | null = null;
  private readonly buffers = new Map<string, Promise<AudioBuffer | null>>();
  private playing: AudioBufferSourceNode | null = null;

  // Starts fetching and decoding while the player reads the splash; decoding waits for the
  // first cue, as browsers start audio only after a gesture.
  prefetch(files: readonly string[]): void {
    for (const file of files) this.bytes(file);
  }

  play(file: string): void {
    const context = this.audio();
    this.stop();
    void this.decoded(file).then((buffer) => {
      if (!buffer || this.requested !== file) return;
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.start();
      this.playing = source;
    });
    this.requested = file;
  }

  stop(): void {
    this.requested = null;
    this.playing?.stop();
    this.playing = null;
  }

  private requested: string | null = null;
  private readonly fetched = new Map<string, Promise<ArrayBuffer | null>>();

  private bytes(file: string): Promise<ArrayBuffer | null> {
    let bytes = this.fetched.get(file);
    if (!bytes) {
      bytes = fetch(file)
        .then((response) => (response.ok ? response.arrayBuffer() : null))
        .catch(() => null);
      this.fetched.set(file, bytes);
    }
    return bytes;
  }

  private decoded(file: string): Promise<AudioBuffer | null> {
    let buffer = this.buffers.get(file);
    if (!buffer) {
      const context = this.audio();
      buffer = this.bytes(file).then((bytes) =>
        bytes ? context.decodeAudioData(bytes.slice(0)).catch(() => null) : null,
      );
      this.buffers.set(file, buffer);
    }
    return buffer;
  }

  private audio(): AudioContext {
    this.context ??= new AudioContext();
    if (this.context.state === 'suspended') void this.context.resume();
    return this.context;
  }
}
