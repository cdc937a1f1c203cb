// Keeps every file of the page, so that it plays without a network once loaded. The list and the
// cache's name come from the build (sw-files.js): a new build replaces the old cache whole.
declare const TAVIMO_FILES: string[];
declare const TAVIMO_CACHE: string;
importScripts('sw-files.js');

const worker = self as unknown as ServiceWorkerGlobalScope;

worker.addEventListener('install', (event) => {
  event.waitUntil(
    caches
      .open(TAVIMO_CACHE)
      .then((cache) => cache.addAll(TAVIMO_FILES))
      .then(() => worker.skipWaiting()),
  );
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((n) => n !== TAVIMO_CACHE).map((n) => caches.delete(n))))
      .then(() => worker.clients.claim()),
  );
});

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.match(event.request, { ignoreSearch: true }).then((cached) => cached ?? fetch(event.request)),
  );
});
