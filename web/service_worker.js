// The game's offline worker, made by the build for one version of the site. It keeps every file
// of that version in a cache of its own, so that the game starts and plays with no network, and
// replaces the whole cache in one step when a new build is installed: a page is never served a
// mix of two builds.
'use strict';
const version = '@DOTS_SITE_VERSION@';
const files = @DOTS_SITE_FILES@;
const cacheName = 'dots-' + version;

self.addEventListener('install', (event) => {
  // Every file of this build or none, each checked with the server (the page has just fetched
  // most of them, so the server's answer is short).
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('dots-') && n !== cacheName).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first, ignoring the query (a retry may add one); what it lacks comes from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((found) => found || fetch(request)));
});
