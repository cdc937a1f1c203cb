// Keeps every file of the page, so that it plays without a network once loaded. The build writes
// the release's list of files and a cache name made from their content at the top of this file:
// a new release is a new sw.js, which the browser compares byte for byte with the one it has on
// each visit, past its HTTP cache, so it installs the new release whatever caching headers the
// server sends.
declare const TAVIMO_FILES: string[];
declare const TAVIMO_CACHE: string;

const worker = self as unknown as ServiceWorkerGlobalScope;
const kCachePrefix = 'tavimo-';
const kPage = new URL('./', worker.location.href).href;
const kIndex = new URL('index.html', worker.location.href).href;
// The translations: of these only the ones the page read here are kept, not all fifty.
const kLanguages = new URL('data/i18n/', worker.location.href).href;

async function olderCaches(): Promise<string[]> {
  return (await caches.keys()).filter((name) => name.startsWith(kCachePrefix) && name !== TAVIMO_CACHE);
}

async function fetched(url: string, mode: RequestCache): Promise<Response> {
  const response = await fetch(new Request(url, { cache: mode }));
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

// The file, its body read as it arrives: a browser holding every response of the install unread
// until all had come would wait for ever (Chromium does, under a server's no-store).
async function whole(url: string, mode: RequestCache): Promise<Response> {
  const response = await fetched(url, mode);
  const body = await response.arrayBuffer();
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
          if (request.url.startsWith(kLanguages)) played.add(request.url);
      const files = await Promise.all(TAVIMO_FILES.map(async (url) => [url, await whole(url, mode)] as const));
      const languages = await Promise.all(
        [...played].map(async (url) => [url, await whole(url, mode).catch(() => null)] as const),
      );
      const cache = await caches.open(TAVIMO_CACHE);
      try {
        for (const [url, response] of [...files, ...languages]) if (response) await cache.put(url, response);
      } catch (error) {
        await caches.delete(TAVIMO_CACHE); // never half a release
        throw error;
      }
      await worker.skipWaiting();
    })(),
  );
});

worker.addEventListener('activate', (event) => {
  // The new release is whole in its cache: the older ones go.
  event.waitUntil(
    (async () => {
      await Promise.all((await olderCaches()).map((name) => caches.delete(name)));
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
  if (!url.startsWith(kLanguages)) return;
  event.waitUntil(
    (async () => {
      const cache = await caches.open(TAVIMO_CACHE);
      if (await cache.match(url)) return;
      const response = await fetch(new Request(url, { cache: 'reload' }));
      if (response.ok) await cache.put(url, response);
    })(),
  );
});

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The browser looks for a new release once the page has loaded, asking the server whether sw.js
  // changed since the copy it holds. A server that judges by date says no when a release was
  // copied with its files' dates kept, no later than those it replaces. Fetched in full as the page
  // opens, that copy is the server's own by the time the browser asks.
  if (event.request.mode === 'navigate')
    event.waitUntil(fetch(new Request(worker.location.href, { cache: 'reload' })).catch(() => null));
  event.respondWith(
    (async () => {
      // The page is kept once, as "./": "index.html" is the same file.
      const url = new URL(event.request.url);
      url.search = '';
      url.hash = '';
      const key = url.href === kIndex ? kPage : url.href;
      const cached = await (await caches.open(TAVIMO_CACHE)).match(key);
      return cached ?? fetch(event.request);
    })(),
  );
});
