// Starts the game on this page. The bundles (listed with their sizes in assets/bundles.json) are
// fetched at once, side by side with the program, and the progress bar follows them; they go into
// the program's file system under /assets before the program's main() runs. The bar fades out at
// the first frame the game draws.
(function () {
  'use strict';

  var overlay = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var track = document.getElementById('loading-track');
  var text = document.getElementById('loading-text');
  var dots = document.querySelectorAll('#loading-dots span');
  var dotColours = ['#ff7a59', '#ffc145', '#7bd389', '#4fb3ff', '#b38cff'];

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

  function fail(message) {
    overlay.classList.remove('done');
    overlay.classList.add('failed');
    text.textContent = message;
    console.error('dots: ' + message);
  }

  // The whole body of one file of `size` bytes, reporting each piece as it arrives. The pieces go
  // straight into place; a file longer than its listing said still arrives whole.
  function fetchBytes(url, size, onPiece) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status + ' ' + response.statusText);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          onPiece(buffer.byteLength);
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var bytes = new Uint8Array(size);
      var length = 0;
      function next() {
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
    });
  }

  var bundles = fetch('assets/bundles.json')
    .then(function (response) {
      if (!response.ok) throw new Error('assets/bundles.json: ' + response.status + ' ' + response.statusText);
      return response.json();
    })
    .then(function (list) {
      var total = list.reduce(function (sum, b) { return sum + b.size; }, 0) || 1;
      var received = 0;
      return Promise.all(list.map(function (b) {
        return fetchBytes('assets/' + b.name, b.size, function (n) {
          received += n;
          showProgress(received / total);
        }).then(function (bytes) { return { name: b.name, bytes: bytes }; });
      }));
    })
    .then(function (files) {
      timings.bundlesFetched = performance.now();
      return files;
    });
  bundles.catch(function (e) {
    fail('The pictures could not be loaded. Please check the connection and reload the page. (' + e.message + ')');
  });

  window.Module = {
    preRun: [function () {
      Module.addRunDependency('bundles');
      bundles.then(function (files) {
        Module.FS.mkdir('/assets');
        files.forEach(function (f) { Module.FS.writeFile('/assets/' + f.name, f.bytes, { canOwn: true }); });
        Module.removeRunDependency('bundles');
      });
    }],
    onFramePresented: function (frames) {
      timings.presentedFrames = frames;
      if (frames !== 1) return;
      timings.firstFrame = performance.now();
      overlay.classList.add('done');
    },
    onGameFailure: function (message) {
      fail('The game cannot run in this browser: ' + message);
    },
    onAbort: function (what) {
      fail('The game stopped: ' + what);
    }
  };
})();
