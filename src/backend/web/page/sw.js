// The page's service worker: it keeps every file of one build in a cache named after that
// build's version (a hash of the files, written in by scripts/web_page.py), so a later visit
// starts and plays without the network. A new build is a new worker: it fills its own cache in
// the background while the old one goes on serving, takes over once filled, and deletes the
// caches of older versions when it activates.
"use strict";
const VERSION = "/*VERSION*/";
const FILES = /*FILES*/[];
const PREFIX = "tandem-";
const CACHE = PREFIX + VERSION;

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Asked again of the server (never the browser's own cache), so the files are this build's.
    await cache.addAll(FILES.map((file) => new Request(file, {cache: "no-cache"})));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

// Files of the build come from the cache (the page itself for any address of it, its query
// included); anything else, such as the date service, goes to the network as usual.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET") return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const page = request.mode === "navigate";
    const hit = page ? await cache.match("index.html")
                     : await cache.match(request, {ignoreSearch: true});
    return hit || fetch(request);
  })());
});
