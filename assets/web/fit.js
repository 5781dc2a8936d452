// The pages are laid out for a screen of 1136 by 640 (640 by 1136 held upright) and drawn scaled to the web view: the
// body is as large as the view divided by the scale, so that once scaled it covers the whole view, and the page's
// own layout fills the room that a wider or taller view leaves over. The scale is the largest at which the layout's
// screen still fits, as the app's own screens fit theirs.
"use strict";

(function () {
    var LONG = 1136;
    var SHORT = 640;

    function fit() {
        var width = window.innerWidth;
        var height = window.innerHeight;
        if (!(width > 0 && height > 0)) return;
        var upright = height > width;
        var scale = Math.min(width / (upright ? SHORT : LONG), height / (upright ? LONG : SHORT));
        document.documentElement.style.setProperty("--fit", String(scale));
    }

    fit();
    window.addEventListener("resize", fit);
})();
