// Starts the game on this page. assets/bundles.json lists the program (dots.js, dots.wasm) and the
// bundles with their sizes and SHA-256 digests; every file is fetched with a time limit, retried a
// few times, and checked against its listing before it is used. The program starts as soon as it
// is there (it makes the canvas and the saved files ready meanwhile); the game boots once the
// bundles of the first screen are in its file system under /assets. The progress bar follows
// them; it fades out at the first frame the game draws. The other bundles follow in the
// background; when the player waits for one of them (a page or a menu chosen before it came), the
// loading screen shows again until it is there. A file that cannot be had shows one plain
// sentence and a button that tries again. Once every bundle is there the offline worker (sw.js)
// is installed, which keeps this build for the next visits and for playing with no network.
(function () {
  'use strict';

  var overlay = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var track = document.getElementById('loading-track');
  var text = document.getElementById('loading-text');
  var retry = document.getElementById('loading-retry');
  var dots = document.querySelectorAll('#loading-dots span');
  var steppedBack = document.getElementById('stepped-back');
  var steppedBackText = document.getElementById('stepped-back-text');
  var dotColours = ['#ff7a59', '#ffc145', '#7bd389', '#4fb3ff', '#b38cff'];

  // How long a request may go without a byte, how often a file is tried, and the first wait
  // between tries (doubled each time).
  var requestIdleLimitMs = 20000;
  var triesPerFile = 3;
  var firstRetryWaitMs = 500;
  // A bundle the player waits for that comes within this time shows no loading screen.
  var waitingScreenDelayMs = 250;

  // The page's words, in the game's languages (in the order of the game's language slots).
  var languageSlots = ['en', 'de', 'es', 'ru', 'fr'];
  var words = {
    en: { loading: 'Getting the pictures ready\u2026', cannotLoad: 'The game could not be loaded. Please check the connection and try again.',
          cannotRun: 'This browser cannot show the game. Please try another browser.', stopped: 'Something went wrong. Please try again.',
          retry: 'Try again', playAgain: 'Tap to play again' },
    de: { loading: 'Die Bilder werden vorbereitet\u2026', cannotLoad: 'Das Spiel konnte nicht geladen werden. Bitte die Verbindung pr\u00fcfen und noch einmal versuchen.',
          cannotRun: 'Dieser Browser kann das Spiel nicht zeigen. Bitte einen anderen Browser versuchen.', stopped: 'Etwas ist schiefgegangen. Bitte noch einmal versuchen.',
          retry: 'Noch einmal', playAgain: 'Tippen, um weiterzuspielen' },
    es: { loading: 'Preparando los dibujos\u2026', cannotLoad: 'No se pudo cargar el juego. Comprueba la conexi\u00f3n e int\u00e9ntalo de nuevo.',
          cannotRun: 'Este navegador no puede mostrar el juego. Prueba con otro navegador.', stopped: 'Algo ha salido mal. Int\u00e9ntalo de nuevo.',
          retry: 'Reintentar', playAgain: 'Toca para volver a jugar' },
    ru: { loading: '\u0413\u043e\u0442\u043e\u0432\u0438\u043c \u043a\u0430\u0440\u0442\u0438\u043d\u043a\u0438\u2026',
          cannotLoad: '\u0418\u0433\u0440\u0443 \u043d\u0435 \u0443\u0434\u0430\u043b\u043e\u0441\u044c \u0437\u0430\u0433\u0440\u0443\u0437\u0438\u0442\u044c. \u041f\u0440\u043e\u0432\u0435\u0440\u044c\u0442\u0435 \u043f\u043e\u0434\u043a\u043b\u044e\u0447\u0435\u043d\u0438\u0435 \u0438 \u043f\u043e\u043f\u0440\u043e\u0431\u0443\u0439\u0442\u0435 \u0435\u0449\u0451 \u0440\u0430\u0437.',
          cannotRun: '\u042d\u0442\u043e\u0442 \u0431\u0440\u0430\u0443\u0437\u0435\u0440 \u043d\u0435 \u043c\u043e\u0436\u0435\u0442 \u043f\u043e\u043a\u0430\u0437\u0430\u0442\u044c \u0438\u0433\u0440\u0443. \u041f\u043e\u043f\u0440\u043e\u0431\u0443\u0439\u0442\u0435 \u0434\u0440\u0443\u0433\u043e\u0439 \u0431\u0440\u0430\u0443\u0437\u0435\u0440.',
          stopped: '\u0427\u0442\u043e-\u0442\u043e \u043f\u043e\u0448\u043b\u043e \u043d\u0435 \u0442\u0430\u043a. \u041f\u043e\u043f\u0440\u043e\u0431\u0443\u0439\u0442\u0435 \u0435\u0449\u0451 \u0440\u0430\u0437.',
          retry: '\u0415\u0449\u0451 \u0440\u0430\u0437', playAgain: '\u041d\u0430\u0436\u043c\u0438, \u0447\u0442\u043e\u0431\u044b \u0438\u0433\u0440\u0430\u0442\u044c \u0441\u043d\u043e\u0432\u0430' },
    fr: { loading: 'Pr\u00e9paration des images\u2026', cannotLoad: 'Le jeu n\u2019a pas pu \u00eatre charg\u00e9. V\u00e9rifiez la connexion et r\u00e9essayez.',
          cannotRun: 'Ce navigateur ne peut pas afficher le jeu. Essayez un autre navigateur.', stopped: 'Un probl\u00e8me est survenu. Veuillez r\u00e9essayer.',
          retry: 'R\u00e9essayer', playAgain: 'Touche pour rejouer' }
  };
  var browserLanguage = (navigator.language || 'en').slice(0, 2).toLowerCase();
  var pageWords = words[browserLanguage] || words.en;
  document.documentElement.lang = words[browserLanguage] ? browserLanguage : 'en';
  text.textContent = pageWords.loading;
  retry.textContent = pageWords.retry;

  // Milliseconds since navigation, for people and tests measuring the start, and the frames drawn.
  var timings = window.dotsTimings = {};

  function showProgress(fraction) {
    var percent = Math.round(Math.max(0, Math.min(1, fraction)) * 100);
    fill.style.width = percent + '%';
    track.setAttribute('aria-valuenow', String(percent));
    for (var i = 0; i < dots.length; ++i) {
      var lit = percent >= (i + 1) * 100 / dots.length;
      dots[i].classList.toggle('lit', lit);
      dots[i].style.backgroundColor = lit ? dotColours[i % dotColours.length] : '';
    }
  }

  // One sentence for the family; the details for whoever opens the console.
  var failed = false;
  function fail(sentence, detail) {
    console.error('dots: ' + detail);
    if (failed) return;
    failed = true;
    overlay.classList.remove('done');
    overlay.classList.add('failed');
    text.textContent = sentence;
  }
  retry.addEventListener('click', function () { location.reload(); });

  // --- fetching, checked ----------------------------------------------------------------------

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return (b < 16 ? '0' : '') + b.toString(16); }).join('');
  }

  // Browsers offer digests only on secure pages (https, or this machine); elsewhere the size is
  // the check.
  function checkListed(bytes, entry) {
    if (bytes.length !== entry.size)
      return Promise.reject(new Error(entry.url + ': ' + bytes.length + ' bytes, the listing says ' + entry.size));
    if (!entry.sha256 || !window.crypto || !crypto.subtle) return Promise.resolve(bytes);
    return crypto.subtle.digest('SHA-256', bytes).then(function (digest) {
      if (hex(digest) !== entry.sha256) throw new Error(entry.url + ': its digest is not the one listed');
      return bytes;
    });
  }

  // One try at the whole body of `url`, given up when no byte comes for requestIdleLimitMs.
  // `onPiece(n)` counts the bytes as they arrive.
  function fetchOnce(url, expectedSize, onPiece) {
    var stop = new AbortController();
    var idle;
    function awake() {
      clearTimeout(idle);
      idle = setTimeout(function () { stop.abort(); }, requestIdleLimitMs);
    }
    awake();
    return fetch(url, { cache: 'no-cache', signal: stop.signal }).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      var reader = response.body.getReader();
      var bytes = new Uint8Array(expectedSize);
      var length = 0;
      function next() {
        awake();
        return reader.read().then(function (step) {
          if (step.done) return length === bytes.length ? bytes : bytes.slice(0, length);
          if (length + step.value.length > bytes.length) {
            var larger = new Uint8Array(Math.max(bytes.length * 2, length + step.value.length));
            larger.set(bytes.subarray(0, length));
            bytes = larger;
          }
          bytes.set(step.value, length);
          length += step.value.length;
          onPiece(step.value.length);
          return next();
        });
      }
      return next();
    }).catch(function (e) {
      if (stop.signal.aborted) throw new Error(url + ': nothing arrived for ' + requestIdleLimitMs / 1000 + ' s');
      throw e;
    }).finally(function () { clearTimeout(idle); });
  }

  function wait(ms) { return new Promise(function (resolve) { setTimeout(resolve, ms); }); }

  // The listed file, checked, after up to triesPerFile tries with a growing wait between them.
  function fetchListed(entry, onProgress) {
    function attempt(tryNumber) {
      var received = 0;
      onProgress(0);
      return fetchOnce(entry.url, entry.size, function (n) { received += n; onProgress(received); })
        .then(function (bytes) { return checkListed(bytes, entry); })
        .catch(function (e) {
          if (tryNumber >= triesPerFile) throw e;
          console.info('dots: ' + e.message + '; trying again');
          return wait(firstRetryWaitMs * Math.pow(2, tryNumber - 1)).then(function () { return attempt(tryNumber + 1); });
        });
    }
    return attempt(1);
  }

  function fetchListing() {
    function attempt(tryNumber) {
      return fetchOnce('assets/bundles.json', 0, function () {})
        .then(function (bytes) { return JSON.parse(new TextDecoder().decode(bytes)); })
        .catch(function (e) {
          if (tryNumber >= triesPerFile) throw e;
          return wait(firstRetryWaitMs * Math.pow(2, tryNumber - 1)).then(function () { return attempt(tryNumber + 1); });
        });
    }
    return attempt(1);
  }

  // --- the start ------------------------------------------------------------------------------

  // The page bundle the game showed last, fetched with the first ones next time.
  var lastPageKey = 'dots-last-page-bundle';
  function rememberedPage() {
    try { return localStorage.getItem(lastPageKey); } catch (e) { return null; }
  }
  function rememberPage(name) {
    try { localStorage.setItem(lastPageKey, name); } catch (e) { /* private windows may refuse */ }
  }
  var pageNumber = function (name) { var m = /^page(\d+)\.bndl$/.exec(name); return m ? Number(m[1]) : null; };

  // Before the first frame: the program, the bundles the listing marks first and the page last
  // shown (the first page on a first visit). Then, in the background: the other bundles in the
  // listing's order, the pages nearest that page first. A bundle the game asks for meanwhile goes
  // to the front.
  var later = [];
  var arrivals = {};  // name -> 'coming', 'wanted' (the game waits for it), or the failure
  var listing = fetchListing();
  var files = listing.then(function (list) {
    var pages = list.bundles.map(function (b) { return b.name; }).filter(function (n) { return pageNumber(n) !== null; });
    var firstPage = pages.indexOf(rememberedPage()) >= 0 ? rememberedPage() : pages[0];
    var firstNames = list.bundles.filter(function (b) { return b.first; }).map(function (b) { return b.name; }).concat([firstPage]);
    var entries = list.program.map(function (p) { return { name: p.name, url: p.name, size: p.size, sha256: p.sha256 }; })
      .concat(list.bundles.filter(function (b) { return firstNames.indexOf(b.name) >= 0; }).map(bundleEntry));
    later = list.bundles.filter(function (b) { return firstNames.indexOf(b.name) < 0; }).map(bundleEntry);
    // (The sort keeps the listing's order among equals.)
    var distance = function (b) { return pageNumber(b.name) === null ? -1 : Math.abs(pageNumber(b.name) - pageNumber(firstPage)); };
    later.sort(function (a, b) { return distance(a) - distance(b); });
    later.forEach(function (b) { laterEntries[b.name] = b; });
    later.forEach(function (b) { arrivals[b.name] = 'coming'; });

    var total = entries.reduce(function (sum, e) { return sum + e.size; }, 0) || 1;
    var received = entries.map(function () { return 0; });
    var fetched = {};
    entries.forEach(function (entry, i) {
      fetched[entry.name] = fetchListed(entry, function (n) {
        received[i] = Math.min(n, entry.size);
        showProgress(received.reduce(function (a, b) { return a + b; }, 0) / total);
      });
    });
    // Each failure is reported once, by whichever file failed first.
    Object.keys(fetched).forEach(function (name) { fetched[name].catch(failedToLoad); });
    setTimeout(makeSoundEarly, 0);
    var bundles = entries.filter(function (e) { return e.bundle; });
    var loaded = {
      program: fetched['dots.js'],
      wasm: fetched['dots.wasm'],
      bundles: Promise.all(bundles.map(function (b) {
        return fetched[b.name].then(function (bytes) { return { name: b.name, bytes: bytes }; });
      })).then(function (arrived) {
        timings.bundlesFetched = performance.now();
        return arrived;
      })
    };
    loaded.bundles.catch(function () {});  // reported above, by the bundle that failed
    return loaded;
  });

  function bundleEntry(b) { return { name: b.name, url: 'assets/' + b.name, size: b.size, sha256: b.sha256, bundle: true }; }

  // The bundle the player waits for, shown on the loading screen with its download.
  var laterEntries = {};  // name -> listed entry
  var laterReceived = {};  // name -> bytes so far
  var awaitedByPlayer = null;
  var waitingScreenTimer = null;
  function awaitAsPlayer(name) {
    if (awaitedByPlayer === name || failed) return;
    awaitedByPlayer = name;
    clearTimeout(waitingScreenTimer);
    waitingScreenTimer = setTimeout(function () {
      if (awaitedByPlayer !== name || failed) return;
      text.textContent = pageWords.loading;
      showProgress((laterReceived[name] || 0) / laterEntries[name].size);
      overlay.classList.remove('done');
    }, waitingScreenDelayMs);
  }
  function arrivedForPlayer(name) {
    if (awaitedByPlayer !== name) return;
    awaitedByPlayer = null;
    clearTimeout(waitingScreenTimer);
    if (!failed) overlay.classList.add('done');
  }

  // The background fetches, a few side by side so that none waits long behind another.
  var backgroundFetches = 2;
  function fetchLater() {
    var running = 0;
    function next() {
      if (!later.length) {
        if (!running && timings.allBundlesArrived === undefined) {
          timings.allBundlesArrived = performance.now();
          installOfflineWorker();
        }
        return;
      }
      var entry = later.shift();
      running++;
      fetchListed(entry, function (n) {
        laterReceived[entry.name] = n;
        if (awaitedByPlayer === entry.name) showProgress(n / entry.size);
      }).then(function (bytes) {
        Module.FS.writeFile('/assets/' + entry.name, bytes, { canOwn: true });
        delete arrivals[entry.name];
        arrivedForPlayer(entry.name);
      }, function (e) {
        // A bundle that cannot be had: the game waits for it, behind the message, once it wants it.
        if (arrivals[entry.name] === 'wanted') failedToLoad(e);
        arrivals[entry.name] = e;
      }).then(function () {
        running--;
        next();
      });
    }
    for (var i = 0; i < backgroundFetches; ++i) next();
  }

  // The game asks while it waits for a bundle: what it wants is fetched next, and the loading
  // screen shows while the player waits for it.
  function bundleStillArriving(name, playerWaits) {
    if (pageNumber(name) !== null) rememberPage(name);
    var state = arrivals[name];
    if (state === undefined) return false;
    if (playerWaits) awaitAsPlayer(name);
    if (state instanceof Error) failedToLoad(state);
    if (state === 'coming') {
      arrivals[name] = 'wanted';
      var at = later.findIndex(function (b) { return b.name === name; });
      if (at > 0) later.unshift(later.splice(at, 1)[0]);
    }
    return true;
  }

  function failedToLoad(e) { fail(pageWords.cannotLoad, e && e.message ? e.message : String(e)); }
  files.catch(failedToLoad);

  // --- the sound: silent while the page is hidden or the game stepped back ---------------------

  var soundContexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  // The browser's first sound of a visit can take a tenth of a second to make (its audio service
  // starts): it is made while the first files download, and handed to the program when the
  // program asks for one with no options.
  var soundMadeEarly = null;
  function makeSoundEarly() {
    if (NativeAudioContext && !soundMadeEarly && !soundContexts.length) soundMadeEarly = new window.AudioContext();
  }
  if (NativeAudioContext) {
    window.AudioContext = function (options) {
      if (soundMadeEarly && options === undefined) {
        var early = soundMadeEarly;
        soundMadeEarly = null;
        return early;
      }
      var context = new NativeAudioContext(options);
      // A browser with no sound device may refuse to resume; the game plays on silently.
      var resume = context.resume.bind(context);
      context.resume = function () {
        var resumed = resume();
        resumed.catch(function (e) { console.info('dots: the sound did not start: ' + e.message); });
        return resumed;
      };
      soundContexts.push(context);
      if (!soundWanted()) context.suspend();
      return context;
    };
    window.AudioContext.prototype = NativeAudioContext.prototype;
  }
  function soundWanted() { return document.visibilityState !== 'hidden' && !steppedBack.classList.contains('shown'); }
  function followSound() {
    var wanted = soundWanted();
    soundContexts.forEach(function (c) {
      if (wanted && c.state === 'suspended') c.resume();
      if (!wanted && c.state === 'running') c.suspend().catch(function () {});
    });
  }
  document.addEventListener('visibilitychange', followSound);

  function playAgain() {
    if (!steppedBack.classList.contains('shown')) return;
    steppedBack.classList.remove('shown');
    followSound();
    Module._dots_play_again();
  }
  steppedBack.addEventListener('pointerdown', function (e) { e.preventDefault(); playAgain(); });
  steppedBack.addEventListener('keydown', function (e) {
    if (e.key === 'Enter' || e.key === ' ') playAgain();
  });

  // --- the program ----------------------------------------------------------------------------

  function installOfflineWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.info('dots: the game will not be kept for offline play: ' + e.message);
    });
  }

  window.Module = {
    // The game's log lines are information, not warnings.
    print: function (line) { console.info(line); },
    printErr: function (line) { console.info(line); },
    instantiateWasm: function (imports, receive) {
      compiledProgram.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(failedToLoad);
      return {};
    },
    // Called just before main(); the game boots once the first bundles are in place.
    onRuntimeInitialized: function () {
      Module.FS.mkdir('/assets');
      files.then(function (f) { return f.bundles; }).then(function (bundles) {
        bundles.forEach(function (b) { Module.FS.writeFile('/assets/' + b.name, b.bytes, { canOwn: true }); });
        timings.bundlesInPlace = performance.now();
        Module._dots_first_bundles_in_place();
      }, failedToLoad);
    },
    onFramePresented: function (frames) {
      timings.presentedFrames = frames;
      if (frames !== 1) return;
      timings.firstFrame = performance.now();
      overlay.classList.add('done');
      fetchLater();
    },
    bundleStillArriving: bundleStillArriving,
    onSteppedBack: function (languageSlot) {
      var language = words[languageSlots[languageSlot]] || words.en;
      steppedBackText.textContent = language.playAgain;
      steppedBack.classList.add('shown');
      steppedBack.focus();
      followSound();
    },
    onGameFailure: function (message) {
      fail(pageWords.cannotRun, message);
    },
    onAbort: function (what) {
      fail(pageWords.stopped, 'the game stopped: ' + what);
    }
  };

  // The program's code is compiled as soon as it has arrived whole, while its script still comes.
  var compiledProgram = files.then(function (f) { return f.wasm; }).then(function (bytes) {
    return WebAssembly.compile(bytes).then(function (module) {
      timings.programCompiled = performance.now();
      return module;
    });
  });
  compiledProgram.catch(function () {});  // reported by instantiateWasm, once the script asks

  // The program itself, once it has arrived whole.
  files.then(function (f) { return f.program; }).then(function (bytes) {
    var script = document.createElement('script');
    script.textContent = new TextDecoder().decode(bytes);
    document.body.appendChild(script);
  }, failedToLoad);
})();
