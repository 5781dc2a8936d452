// The signed conversation between a page and the app that hosts it.
//
// Every message is JSON with "event" and "timeStamp", signed by a "hashValue" member written last:
// md5(machineName + "|" + text without hashValue + "|" + userID + salt). The app checks messages the same way.
"use strict";

var connector = (function () {
    var SALT = "{{webMessageSalt}}";
    var STAMP_KEY = "connector.lastStamp";
    var listeners = {};
    var launch = readQuery(window.location.search);
    // What both sides put in front of each signed text: the machine's name, unless the host says otherwise.
    var key = launch.machineName;

    // Base64 uses "+", which a URL parser would turn into a space: the query is split by hand. The app escapes the
    // machine's name ("scratch %26 splash") and the browser what else may not stand in an address; the app signs
    // with the name itself.
    function readQuery(search) {
        var values = {};
        search.replace(/^\?/, "").split("&").forEach(function (pair) {
            var at = pair.indexOf("=");
            if (at > 0) values[pair.slice(0, at)] = unescapeValue(pair.slice(at + 1));
        });
        return values;
    }

    function unescapeValue(text) {
        try {
            return decodeURIComponent(text);
        } catch (error) {
            return text;
        }
    }

    function sign(text) {
        return md5(key + "|" + text + "|" + launch.userID + SALT);
    }

    // Strictly upward over every game of the run, even within one millisecond.
    function nextStamp() {
        var last = Number(window.localStorage.getItem(STAMP_KEY) || 0);
        var stamp = Math.max(Date.now(), last + 1);
        window.localStorage.setItem(STAMP_KEY, String(stamp));
        return stamp;
    }

    function toApp(text) {
        var handlers = window.webkit && window.webkit.messageHandlers;
        if (handlers && handlers.nativeGame) {
            handlers.nativeGame.postMessage(text);
        } else if (window.nativeGame) {
            window.nativeGame.postMessage(text);
        }
    }

    // The members stamped and signed, as the app and the game's servers check them.
    function signed(members) {
        var text = JSON.stringify(Object.assign({}, members, {timeStamp: nextStamp()}));
        return text.slice(0, -1) + ',"hashValue":"' + sign(text) + '"}';
    }

    function send(event, members) {
        toApp(signed(Object.assign({event: event}, members || {})));
    }

    // The app signs with the machine it knows and writes "hashValue" last, after a comma.
    function verified(text) {
        var match = /,"hashValue":"([0-9a-f]{32})"\}$/.exec(text);
        return match !== null && sign(text.slice(0, match.index) + "}") === match[1];
    }

    window.addEventListener("message", function (event) {
        if (typeof event.data !== "string") return;
        var message;
        try {
            message = JSON.parse(event.data);
        } catch (error) {
            return;
        }
        if (!message || !listeners[message.event]) return;
        if (message.hashValue !== undefined && !verified(event.data)) return;
        listeners[message.event](message);
    });

    function decodeMachineData(text) {
        try {
            return JSON.parse(decodeURIComponent(atob(text)));
        } catch (error) {
            return JSON.parse(atob(text));
        }
    }

    return {
        launch: launch,
        send: send,
        signed: signed,
        on: function (event, handler) {
            listeners[event] = handler;
        },
        decodeMachineData: decodeMachineData,
        setKey: function (newKey) {
            key = newKey;
        },
        coins: Number(launch.coins || 0),
        volume: (function () {
            try {
                return JSON.parse(atob(launch.volume || ""));
            } catch (error) {
                return {music: 1, effect: 1, vo: 1};
            }
        })(),
    };
})();
