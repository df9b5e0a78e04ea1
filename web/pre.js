// Intent: give the game, in the browser, a player's folder that outlives the page: the folder SDL
// hands out for per-user files lives in IndexedDB, is read back before the game starts, and is
// written back whenever the game has changed a file there.

// SDL puts every per-user folder under this one.
var ginDataRoot = '/libsdl';

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(ginDataRoot);
  FS.mount(IDBFS, {}, ginDataRoot);
  // main() reads the store at once: it must wait until the saved files are back.
  addRunDependency('gin-data');
  FS.syncfs(true, function (error) {
    if (error) console.warn('gin-rummy: the saved data could not be read back: ' + error);
    removeRunDependency('gin-data');
  });
});

// Writes the player's folder back to IndexedDB. One write-back at a time: changes made while one
// is under way are carried by a single further one after it.
var ginPersist = { running: false, again: false };
Module['persistData'] = function () {
  if (ginPersist.running) {
    ginPersist.again = true;
    return;
  }
  ginPersist.running = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('gin-rummy: the data could not be saved: ' + error);
    ginPersist.running = false;
    if (ginPersist.again) {
      ginPersist.again = false;
      Module['persistData']();
    }
  });
};
