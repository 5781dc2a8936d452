// The Gold Parlor's page: its rooms, the machines in them, and the machine it plays for the pots once the app has
// sent it. The app signs with "GOLD_PARLOR" until it loads a machine, whose name signs both ways from then on.
"use strict";

(function () {
    var ROOMS = [
        {name: "Emerald", face: "\u2663", machines: [{id: "S_CoralQueen", title: "Coral Queen"}]},
        {name: "Sapphire", face: "\u2666", machines: [{id: "S_CoralQueen", title: "Coral Queen"},
                                                      {id: "S_PelicanPayday", title: "Pelican Payday"}]},
    ];
    var SYMBOLS = [
        {face: "7", pays: 20},
        {face: "\u2605", pays: 10},
        {face: "\u2600", pays: 6},
        {face: "\u2666", pays: 4},
    ];
    // The pot each of the app's fixed bets plays for.
    var POTS = {10000: "STANDARD", 20000: "MINOR", 75000: "MAJOR", 200000: "MEGA"};
    var READY = "Tap spin to play for the pot";
    var SHORT = "Not enough coins for this bet.";

    connector.setKey("GOLD_PARLOR");
    var launch = connector.decodeMachineData(connector.launch.machineData || btoa("{}"));
    var state = {
        balance: connector.coins,
        view: "lobby",
        room: null,
        machineId: "",
        bet: 0,
        busy: false,
    };

    function $(id) {
        return document.getElementById(id);
    }

    function machineEvent(name, members) {
        connector.send("machine_event", Object.assign({name: name}, members || {}));
    }

    function show() {
        $("balance").textContent = state.balance.toLocaleString("en-US");
        ["lobby", "room", "game"].forEach(function (view) {
            $(view).hidden = view !== state.view;
        });
        // A short balance leaves SPIN live: its tap asks the app for coins.
        $("spin").disabled = state.busy;
        $("potBet").textContent = "BET " + state.bet.toLocaleString("en-US");
    }

    function say(text) {
        $("message").textContent = text;
    }

    // Coins that reach the page after it asked for them take back its plea.
    function coinsArrived(balance) {
        state.balance = balance;
        if (state.view === "game" && $("message").textContent === SHORT && state.balance >= state.bet) say(READY);
    }

    // The machine's own picture, packed beside the pages under its art's name: "S_CoralQueen" draws
    // "machines/MachineSCoralQueen.svg".
    function pictureOf(machineId) {
        return "machines/Machine" + machineId.replace(/_/g, "") + ".svg";
    }

    // A room's card shows its suit; a machine's card, whose face is a picture, shows the machine.
    function card(face, title, action, onTap, picture) {
        var element = document.createElement("div");
        element.className = "card";
        element.innerHTML = '<span class="face"></span><span class="title"></span><button></button>';
        if (picture) {
            var image = document.createElement("img");
            image.src = picture;
            image.alt = title;
            element.querySelector(".face").appendChild(image);
        } else {
            element.querySelector(".face").textContent = face;
        }
        element.querySelector(".title").textContent = title;
        var button = element.querySelector("button");
        button.textContent = action;
        button.addEventListener("click", onTap);
        return element;
    }

    function enterLobby() {
        state.view = "lobby";
        machineEvent("currentScreenName", {param1: "Jackpot_Mainlobby"});
        machineEvent("player_action_lobby_entry", {param1: "", param2: "jackpot_lobby"});
        show();
    }

    function enterRoom(room) {
        state.room = room;
        state.view = "room";
        $("roomName").textContent = room.name.toUpperCase() + " ROOM";
        var machines = document.querySelector(".machines");
        machines.innerHTML = "";
        room.machines.forEach(function (machine) {
            machines.appendChild(
                card(
                    "",
                    machine.title,
                    "PLAY",
                    function () {
                        machineEvent("getMachineParams", {param1: machine.id, param2: true});
                    },
                    pictureOf(machine.id),
                ),
            );
        });
        machineEvent("currentScreenName", {param1: "jackpot_Sublobby"});
        show();
    }

    function loadMachine(params) {
        if (!params.machineName) return;
        var data = connector.decodeMachineData(params.machineData || btoa("{}"));
        state.machineId = data.machineAnalyticsID || "";
        state.bet = Number(data.jackpotDefaultBet || data.defaultBet || 0);
        $("potName").textContent = (POTS[state.bet] || "STANDARD") + " POT";
        connector.setKey(params.machineName);
        state.view = "game";
        say(READY);
        machineEvent("currentScreenName", {param1: "gameplay_screen"});
        connector.send("machine_loaded");
        show();
    }

    // The room that holds the machine, for the way back out of it.
    function roomOf(machineId) {
        return (
            ROOMS.find(function (room) {
                return room.machines.some(function (machine) {
                    return machine.id === machineId;
                });
            }) || ROOMS[0]
        );
    }

    function back() {
        if (state.view === "game") {
            enterRoom(state.room || ROOMS[0]);
        } else if (state.view === "room") {
            enterLobby();
        }
    }

    // The spin's result as a machine's page outside the lounge reports it, which the day's challenges count.
    function spinRecord(wager, reels, win) {
        var lines = win > 0 ? [{_winSymbol: SYMBOLS.indexOf(reels[1]), _numSymbolRecurrence: 2, _winLine: {_lineNum: 1}}]
            : [];
        return {
            _machineAnalyticsID: state.machineId,
            _totalBetAmount: wager,
            _totalWinAmount: win,
            _betStructure: Object.keys(POTS),
            _gameResult: {
                _spinGenerated: reels.map(function (symbol) {
                    return String(SYMBOLS.indexOf(symbol));
                }),
                _lineWinDetails: lines,
                _numFreeSpinsToGenerate: 0,
            },
        };
    }

    function spin() {
        if (state.busy) return;
        if (state.balance < state.bet) {
            connector.send("out_of_currency", {param: state.bet});
            say(SHORT);
            return;
        }
        var wager = state.bet;
        state.busy = true;
        state.balance -= wager;
        say("Good luck!");
        show();
        connector.send("disable_hud");
        connector.send("spin_started", {param: 0});
        connector.send("analytics_primary_sink", {origin: "spin", param: state.machineId, value: wager});
        var reels = [0, 1, 2].map(function () {
            return SYMBOLS[Math.floor(Math.random() * SYMBOLS.length)];
        });
        var win = reels[0] === reels[1] && reels[1] === reels[2] ? wager * reels[0].pays : 0;
        if (win === 0 && (reels[0] === reels[1] || reels[1] === reels[2])) win = Math.floor(wager / 2);
        document.querySelectorAll(".reel").forEach(function (reel, index) {
            reel.textContent = reels[index].face;
        });
        state.balance += win;
        connector.send("machine_result", {param: spinRecord(wager, reels, win)});
        if (win > 0) connector.send("analytics_primary_source", {origin: "line_win", param: state.machineId, value: win});
        say(win > 0 ? "You won " + win.toLocaleString("en-US") + "!" : "So close! Try again.");
        connector.send("trigger_interrupts");
        connector.send("enable_hud");
        state.busy = false;
        show();
    }

    var CALLS = {
        updateCoinBalance: function (call) {
            coinsArrived(Number(call.coinBalance));
        },
        onSpinCompleted: function (call) {
            state.balance = Number(call.coinBalance);
        },
        machineLoad: function (call) {
            loadMachine(call.machineParams || {});
        },
        // A player new to the lounge is welcomed once: from then on the app may open a machine here directly.
        getJackpotInitData: function (call) {
            if (call.newUser) machineEvent("rewardJackpotWelcomeBonus");
        },
        loadPreviousScreen: back,
        disconnectJackpot: function () {
            state.view = "lobby";
        },
    };

    connector.on("post_message", function (message) {
        var call = message.message;
        if (message.name !== "jackpotCustomInterfaceCalls" || !call || !CALLS[call.type]) return;
        CALLS[call.type](call);
        show();
    });
    connector.on("update_primary_currency", function (message) {
        coinsArrived(Number(message.value));
        show();
    });

    var rooms = document.querySelector(".rooms");
    ROOMS.forEach(function (room) {
        rooms.appendChild(
            card(room.face, room.name, "ENTER", function () {
                enterRoom(room);
            }),
        );
    });
    $("spin").addEventListener("click", spin);
    // The app steps back one level, and out of the lounge from its lobby.
    $("back").addEventListener("click", function () {
        machineEvent("jackpotHud", {param1: "BackButton"});
    });

    machineEvent("goldParlorLoadingStarted");
    machineEvent("getJackpotInitData");
    if (launch.directLoadMachineName && launch.directLoadMachineId) {
        // Opened for one machine: straight to it, at the bet that came with it, and the bets on offer only when none
        // did. Its room is where the way back leads.
        state.room = roomOf(launch.directLoadMachineId);
        state.view = "loading";
        show();
        machineEvent("getMachineParams", {param1: launch.directLoadMachineId, param2: !launch.jackpotDefaultBet});
    } else {
        enterLobby();
    }
})();
