// MD5 (RFC 1321) of a text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
"use strict";

var md5 = (function () {
    var shifts = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
    var constants = [];
    for (var i = 0; i < 64; i++) constants[i] = Math.floor(Math.abs(Math.sin(i + 1)) * 4294967296) | 0;

    function bytesOf(text) {
        return Array.from(new TextEncoder().encode(text));
    }

    function rotate(value, count) {
        return (value << count) | (value >>> (32 - count));
    }

    return function (text) {
        var bytes = bytesOf(text);
        var bitLength = bytes.length * 8;
        bytes.push(0x80);
        while (bytes.length % 64 !== 56) bytes.push(0);
        for (var b = 0; b < 8; b++) bytes.push(b < 4 ? (bitLength >>> (8 * b)) & 0xff : 0);

        var state = [0x67452301, 0xefcdab89 | 0, 0x98badcfe | 0, 0x10325476];
        for (var block = 0; block < bytes.length; block += 64) {
            var words = [];
            for (var w = 0; w < 16; w++) {
                var at = block + w * 4;
                words[w] = bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (bytes[at + 3] << 24);
            }
            var a = state[0], bb = state[1], c = state[2], d = state[3];
            for (var step = 0; step < 64; step++) {
                var mixed, index;
                if (step < 16) {
                    mixed = (bb & c) | (~bb & d);
                    index = step;
                } else if (step < 32) {
                    mixed = (d & bb) | (~d & c);
                    index = (5 * step + 1) % 16;
                } else if (step < 48) {
                    mixed = bb ^ c ^ d;
                    index = (3 * step + 5) % 16;
                } else {
                    mixed = c ^ (bb | ~d);
                    index = (7 * step) % 16;
                }
                var next = d;
                d = c;
                c = bb;
                bb = (bb + rotate((a + mixed + constants[step] + words[index]) | 0, shifts[(step >> 4) * 4 + (step % 4)])) | 0;
                a = next;
            }
            state[0] = (state[0] + a) | 0;
            state[1] = (state[1] + bb) | 0;
            state[2] = (state[2] + c) | 0;
            state[3] = (state[3] + d) | 0;
        }

        var hex = "";
        for (var s = 0; s < 4; s++) {
            for (var k = 0; k < 4; k++) hex += ((state[s] >>> (8 * k)) & 0xff).toString(16).padStart(2, "0");
        }
        return hex;
    };
})();
