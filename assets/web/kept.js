// The round that a page has started and not yet settled, kept on the device where the game's end cannot lose it: the
// web view writes its local storage to the disk only now and then, so that a round kept there alone is gone when the
// game is killed at once. The round is written to the page's database, whose writes are on the disk once they are
// done, and only then does the page send its bet. Where the page has no database, its local storage has to do.
(function () {
    "use strict";
    var STORE = "rounds";
    var OPEN_MS = 3000;
    var opening = null;

    function open(then) {
        if (opening) return opening.push(then);
        opening = [then];
        function done(base) {
            var waiting = opening;
            opening = [];
            opening.settled = true;
            opening.push = function (next) { next(base); };
            waiting.forEach(function (next) { next(base); });
        }
        // A database that does not open soon is not waited for: the page would stand still.
        var late = setTimeout(function () {
            if (opening && !opening.settled) done(null);
        }, OPEN_MS);
        function settle(base) {
            clearTimeout(late);
            if (opening && !opening.settled) done(base);
        }
        try {
            var request = window.indexedDB.open("kept", 1);
            request.onupgradeneeded = function () {
                request.result.createObjectStore(STORE);
            };
            request.onsuccess = function () {
                settle(request.result);
            };
            request.onerror = function () {
                settle(null);
            };
        } catch (error) {
            settle(null);
        }
    }

    function write(key, value, done) {
        // An error and the abort that follows it both end a change: the page hears of its end once.
        var ended = false;
        function then() {
            if (ended) return;
            ended = true;
            done();
        }
        function inLocalStorage() {
            try {
                if (value === undefined) window.localStorage.removeItem(key);
                else window.localStorage.setItem(key, JSON.stringify(value));
            } catch (error) {}
            then();
        }
        open(function (base) {
            if (!base) return inLocalStorage();
            var change;
            try {
                change = base.transaction(STORE, "readwrite");
                if (value === undefined) change.objectStore(STORE).delete(key);
                else change.objectStore(STORE).put(JSON.stringify(value), key);
            } catch (error) {
                return inLocalStorage();
            }
            change.oncomplete = then;
            change.onerror = change.onabort = inLocalStorage;
        });
    }

    // A round kept by the page's earlier make, in its local storage, is read as well, once.
    function fromLocalStorage(key) {
        try {
            var text = window.localStorage.getItem(key);
            if (text === null) return null;
            window.localStorage.removeItem(key);
            return JSON.parse(text);
        } catch (error) {
            return null;
        }
    }

    // Opened as the page loads, so that it is open by the time that the page asks for a round.
    open(function () {});

    window.keptRound = {
        // Keeps the round, then calls `then` once it is on the disk.
        keep: function (key, round, then) {
            write(key, round, then || function () {});
        },
        // Drops the round, then calls `then` once it is gone from the disk.
        drop: function (key, then) {
            write(key, undefined, then || function () {});
        },
        // Calls `then` with the round kept, or null.
        read: function (key, then) {
            open(function (base) {
                if (!base) return then(fromLocalStorage(key));
                var request;
                try {
                    request = base.transaction(STORE, "readonly").objectStore(STORE).get(key);
                } catch (error) {
                    return then(fromLocalStorage(key));
                }
                request.onsuccess = function () {
                    var kept = null;
                    try {
                        kept = request.result === undefined ? null : JSON.parse(request.result);
                    } catch (error) {}
                    then(kept || fromLocalStorage(key));
                };
                request.onerror = function () {
                    then(fromLocalStorage(key));
                };
            });
        },
    };
})();
