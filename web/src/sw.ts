// Keeps every file of the page, so that it plays without a network once loaded. The build writes
// the release's files, each with its digest, and a cache name made from their content at the top
// of this file: a new release is a new sw.js, which the browser compares byte for byte with the
// one it has on each visit, past its HTTP cache, so it installs the new release whatever caching
// headers the server sends.
declare const TAVIMO_FILES: Record<string, string>; // kept for offline play: name -> digest
declare const TAVIMO_LANGUAGES: Record<string, string>; // the translations, kept when read
declare const TAVIMO_CACHE: string;

const worker = self as unknown as ServiceWorkerGlobalScope;
const kCachePrefix = 'tavimo-';
const kPage = new URL('./', worker.location.href).href;
const kIndex = new URL('index.html', worker.location.href).href;
// The translations: of these only the ones the page read here are kept, not all fifty.
const kLanguages = new URL('data/i18n/', worker.location.href).href;
// The notes of which release each page started with (see releaseOf). Not a release: its name does
// not start with the releases' prefix.
const kPagesCache = 'tavimo:pages';
const kPageKey = new URL('tavimo-page/', worker.location.href).href;

async function olderCaches(): Promise<string[]> {
  return (await caches.keys()).filter((name) => name.startsWith(kCachePrefix) && name !== TAVIMO_CACHE);
}

async function fetched(url: string, mode: RequestCache): Promise<Response> {
  const response = await fetch(new Request(url, { cache: mode }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

async function digestOf(body: ArrayBuffer): Promise<string> {
  const bytes = new Uint8Array(await crypto.subtle.digest('SHA-256', body)).slice(0, 8); // as the build writes it
  return Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
}

// The file as this release has it, or an error when the server holds another release's (a copy
// of a new release over the old one still in progress, or an old copy in a cache on the way). The
// body is read as it arrives: a browser holding every response unread until all had come (as
// Chromium does under a server's no-store) would wait for ever.
async function releaseFile(name: string, digest: string, mode: RequestCache): Promise<Response> {
  const response = await fetched(name, mode);
  const body = await response.arrayBuffer();
  if ((await digestOf(body)) !== digest) throw new Error(`${name} is not of release ${TAVIMO_CACHE}`);
  return new Response(body, { status: response.status, statusText: response.statusText, headers: response.headers });
}

worker.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const older = await olderCaches();
      // An update must take nothing from the browser's HTTP cache, which may hold the old
      // release's files for days, or one whose date did not change. On a first visit the page has
      // just fetched them: asking the server whether they changed spares a second download.
      const mode: RequestCache = older.length > 0 ? 'reload' : 'no-cache';
      // The languages played here before come along in their new release's words; one the new
      // release no longer has is left behind.
      const played = new Set<string>();
      for (const name of older)
        for (const request of await (await caches.open(name)).keys())
          if (request.url.startsWith(kLanguages)) played.add(request.url.slice(kPage.length));
      const wanted = [
        ...Object.entries(TAVIMO_FILES),
        ...[...played].filter((name) => name in TAVIMO_LANGUAGES).map((name) => [name, TAVIMO_LANGUAGES[name]]),
      ];
      // A file of another release fails the install: the browser keeps the release it has, whole,
      // and tries again on the next visit, until the server's copy is complete.
      const files = await Promise.all(wanted.map(async ([name, digest]) => [name, await releaseFile(name, digest, mode)] as const));
      const cache = await caches.open(TAVIMO_CACHE);
      try {
        for (const [name, response] of files) await cache.put(name, response);
      } catch (error) {
        await caches.delete(TAVIMO_CACHE); // never half a release
        throw error;
      }
      await worker.skipWaiting();
    })(),
  );
});

// Which release each page started with, by its client id, so that a page keeps to it until it is
// loaded again (the next release's worker reads it too). A page is noted as it is navigated to,
// before it is a client the worker can list, and marked started at its first request.
interface PageNote {
  release: string;
  since: number; // when it was navigated to
  started: boolean;
}
// A page navigated to that has made no request in this long never started (the navigation failed).
const kStartLimit = 5 * 60_000;

const pageKey = (client: string) => kPageKey + encodeURIComponent(client);
const notePage = (pages: Cache, client: string, note: PageNote) => pages.put(pageKey(client), new Response(JSON.stringify(note)));

// The release the page asking started with, while its cache is there; a page first seen (open
// before its worker took over, loaded from the server) is of this worker's.
async function releaseOf(client: string): Promise<string> {
  if (!client) return TAVIMO_CACHE;
  const pages = await caches.open(kPagesCache);
  const note = (await (await pages.match(pageKey(client)))?.json()) as PageNote | undefined;
  if (note && (note.release === TAVIMO_CACHE || (await caches.has(note.release)))) {
    if (!note.started) await notePage(pages, client, { ...note, started: true });
    return note.release;
  }
  await notePage(pages, client, { release: TAVIMO_CACHE, since: Date.now(), started: true });
  return TAVIMO_CACHE;
}

// Older releases go once no open page uses them, and the notes of pages closed with them.
async function dropUnusedReleases(): Promise<void> {
  const open = new Set((await worker.clients.matchAll({ includeUncontrolled: true })).map((client) => client.id));
  const pages = await caches.open(kPagesCache);
  const used = new Set([TAVIMO_CACHE]);
  for (const request of await pages.keys()) {
    const note = (await (await pages.match(request))?.json()) as PageNote | undefined;
    const client = decodeURIComponent(request.url.slice(kPageKey.length));
    const loading = note && !note.started && Date.now() - note.since < kStartLimit;
    if (note && (open.has(client) || loading)) used.add(note.release);
    else await pages.delete(request);
  }
  await Promise.all((await olderCaches()).filter((name) => !used.has(name)).map((name) => caches.delete(name)));
}

worker.addEventListener('activate', (event) => {
  // The new release is whole in its cache: the older ones go, but for those pages still use.
  event.waitUntil(
    (async () => {
      for (const page of await worker.clients.matchAll({ includeUncontrolled: true })) await releaseOf(page.id);
      await dropUnusedReleases();
      await worker.clients.claim();
    })(),
  );
});

// The page names the translation it reads; it is kept with the rest, fetched anew (it is small):
// the browser's copy may be the old release's.
worker.addEventListener('message', (event) => {
  const wanted = (event.data as { keep?: unknown } | null)?.keep;
  if (typeof wanted !== 'string') return;
  const url = new URL(wanted, worker.location.href).href;
  const name = url.slice(kPage.length);
  if (!url.startsWith(kLanguages) || !(name in TAVIMO_LANGUAGES)) return;
  event.waitUntil(
    (async () => {
      if (!(await caches.has(TAVIMO_CACHE))) return; // a release not yet whole takes nothing
      const cache = await caches.open(TAVIMO_CACHE);
      if (await cache.match(name)) return;
      const response = await releaseFile(name, TAVIMO_LANGUAGES[name], 'reload').catch(() => null);
      if (response) await cache.put(name, response);
    })(),
  );
});

// A page navigated to starts with this worker's release.
async function navigatedTo(client: string): Promise<string> {
  if (client) await notePage(await caches.open(kPagesCache), client, { release: TAVIMO_CACHE, since: Date.now(), started: false });
  return TAVIMO_CACHE;
}

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const navigation = event.request.mode === 'navigate';
  // The browser looks for a new release once the page has loaded, asking the server whether sw.js
  // changed since the copy it holds. A server that judges by date says no when a release was
  // copied with its files' dates kept, no later than those it replaces. Fetched in full as the page
  // opens, that copy is the server's own by the time the browser asks.
  if (navigation) event.waitUntil(fetch(new Request(worker.location.href, { cache: 'reload' })).catch(() => null));
  // A page open while a new release came in keeps to its own until it is loaded again: its later
  // requests (a second import of the core) get its release's files, not the new one's.
  const release = (navigation ? navigatedTo(event.resultingClientId) : releaseOf(event.clientId)).catch(() => TAVIMO_CACHE);
  event.respondWith(
    (async () => {
      // The page is kept once, as "./": "index.html" is the same file.
      const url = new URL(event.request.url);
      url.search = '';
      url.hash = '';
      const key = url.href === kIndex ? kPage : url.href;
      const cached = await (await caches.open(await release)).match(key);
      return cached ?? fetch(event.request);
    })(),
  );
  // An older release goes as soon as no page uses it: the page a reload replaced is gone by the
  // time the new one asks for its files.
  event.waitUntil(
    release.then(async () => {
      if (navigation || (await olderCaches()).length > 0) await dropUnusedReleases();
    }),
  );
});
