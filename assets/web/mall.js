// The loyalty mall's page: the player's points and the coin products they buy. It signs with the mall's name, and
// leaves through the game when its button or the device's back key asks it to.
"use strict";

(function () {
    var ORDER_KEY = "{{orderSigningKey}}";
    var PRODUCTS = [
        {id: "coins_50k", name: "50,000 Coins", points: 500, face: "\u25CE"},
        {id: "coins_250k", name: "250,000 Coins", points: 2000, face: "\u2742"},
    ];
    var state = {points: 0};

    function $(id) {
        return document.getElementById(id);
    }

    function machineEvent(name, members) {
        connector.send("machine_event", Object.assign({name: name}, members || {}));
    }

    function show() {
        $("points").textContent = state.points.toLocaleString("en-US");
        document.querySelectorAll(".item button").forEach(function (button) {
            button.disabled = state.points < Number(button.dataset.points);
        });
    }

    function leave() {
        machineEvent("exit_loyaltymall");
    }

    function redeem(product) {
        $("message").textContent = "Ordering " + product.name + "…";
        machineEvent("redeemCoins", {param1: product.id, param2: String(product.points), param3: ORDER_KEY, param4: ""});
    }

    PRODUCTS.forEach(function (product) {
        var item = document.createElement("div");
        item.className = "item";
        item.innerHTML = '<span class="face"></span><span class="name"></span><span class="price"></span><button>REDEEM</button>';
        item.querySelector(".face").textContent = product.face;
        item.querySelector(".name").textContent = product.name;
        item.querySelector(".price").textContent = product.points.toLocaleString("en-US") + " POINTS";
        var button = item.querySelector("button");
        button.dataset.points = product.points;
        button.id = "redeem_" + product.id;
        button.addEventListener("click", function () {
            redeem(product);
        });
        document.querySelector(".items").appendChild(item);
    });

    connector.on("set_machine_data", function (message) {
        var data = connector.decodeMachineData(message.machineData);
        var profile = data.profile || {};
        state.points = Number(profile.currentPoint || 0);
        var greeting = data.showSurfacing ? "Welcome to the mall" : "Welcome back";
        $("welcome").textContent = greeting + (profile.name ? ", " + profile.name : "") + "!";
        show();
    });
    connector.on("post_message", function (message) {
        if (message.name === "BACK_BUTTON_TAP") return leave();
        var result = message.message || {};
        if (message.name !== "loyaltymall" || result.type !== "redeem") return;
        state.points = Number(result.rewardpoints || 0);
        $("message").textContent = "Enjoy your coins!";
        show();
    });
    $("exit").addEventListener("click", leave);
    show();

    connector.send("loyaltymall_machine_data_request", {
        userID: connector.launch.userID,
        machineID: connector.launch.machineName,
    });
})();
