// Keeps the whole game on the device once it has loaded, so that it starts
// and plays without a network: at install it stores every file of the site in
// a cache named after the build's version, then answers every request of the
// site from that cache. A new build (a new version, so a new sw.js) stores its
// files beside the old ones, takes over and deletes the old cache; a page
// already open goes on with what it has loaded, and the next start is the
// new build.
//
// web/offline-site writes the line that defines SITE above this file when it
// puts it in the site: { version: "...", files: ["index.html", ...] }, every
// path relative to this file.

/* global SITE */
const CACHE = `sumstars-${SITE.version}`;
const SCOPE = new URL("./", self.location).href;
const FILES = new Set(SITE.files.map((f) => new URL(f, SCOPE).href));

self.addEventListener("install", (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Straight from the server, not from the browser's own cache, so that
      // the stored files are the ones this version lists.
      await cache.addAll([...FILES].map((url) => new Request(url, { cache: "reload" })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith("sumstars-") && name !== CACHE) await caches.delete(name);
      }
      await self.clients.claim();
    })(),
  );
});

// The file a request stands for: the page for the site's own address, the
// file itself without its query otherwise; null for what the site does not hold.
function siteFile(request) {
  if (request.method !== "GET") return null;
  const url = new URL(request.url);
  url.search = "";
  url.hash = "";
  if (url.href === SCOPE) return new URL("index.html", SCOPE).href;
  return FILES.has(url.href) ? url.href : null;
}

self.addEventListener("fetch", (event) => {
  const file = siteFile(event.request);
  if (file === null) return;
  event.respondWith(
    (async () => {
      const cache = await caches.open(CACHE);
      const stored = await cache.match(file);
      return stored ?? fetch(event.request);
    })(),
  );
});
