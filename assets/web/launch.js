// What the outside studios' sample pages share: the values of the launch address that the app opens them with, and a
// short way to reach an element of the page.
"use strict";

var launchPage = (function () {
    function readQuery(search) {
        var values = {};
        search.replace(/^\?/, "").split("&").forEach(function (pair) {
            var at = pair.indexOf("=");
            if (at <= 0) return;
            try {
                values[pair.slice(0, at)] = decodeURIComponent(pair.slice(at + 1));
            } catch (error) {
                values[pair.slice(0, at)] = pair.slice(at + 1);
            }
        });
        return values;
    }

    return {
        query: readQuery(window.location.search),
        element: function (id) {
            return document.getElementById(id);
        }
    };
})();
