// A three-reel slot for slot machines, and a one-button round for every other in-house category, under the name and
// picture of the machine that was opened. The page keeps its own balance; the app shows what the page reports, which
// the game server has booked with the round. The app sends a slot's bets per line and the lines that each spin plays.
"use strict";

(function () {
    var SYMBOLS = [
        {face: "7", name: "seven", pays: 20},
        {face: "\u2605", name: "star", pays: 10},
        {face: "\u2600", name: "sun", pays: 6},
        {face: "\u2666", name: "gem", pays: 4},
        {face: "\u2693", name: "anchor", pays: 2},
    ];
    // The coin names of each category's round, as its loader reads them: the name of a wager decides whether it earns
    // XP. A roulette round is a spin to the app; a blackjack table earns no XP by its wager's name, but by the bets of
    // its hands, which the page tells after the wager; a bingo card earns the XP that the round reports. A trivia game
    // has no bet at all: each question answered right is worth coins that the app turns into XP.
    var ROUNDS = {
        SLOTS: {sink: "spin", source: "line_win", title: "Sunny Reels"},
        KENO: {sink: "draw_hands", source: "keno_win", title: "Tide Keno"},
        BINGO: {sink: "bet", source: "line_win", title: "Shell Bingo"},
        BLACKJACK: {sink: "new_hand", source: "line_win", title: "Harbour 21", perHand: true},
        BLACKJACK_V2: {sink: "new_hand", source: "line_win", title: "Harbour 21", perHand: true},
        ROULETTE: {sink: "spin", source: "line_win", title: "Lighthouse Roulette"},
        SCRATCHER: {sink: "scratcher_bet", source: "line_win", title: "Sand Scratch"},
        TRIVIA: {title: "Beach Trivia"},
        POKER: {sink: "draw_hands", source: "line_win", title: "Pier Poker"},
    };
    // What a trivia question answered right is worth, in coins that become XP rather than balance.
    var TRIVIA_QUESTION_COINS = 250;
    // A bingo round earns one XP for every ten coins its cards cost.
    var BINGO_COINS_PER_XP = 10;
    // The app names each video poker by its variant: classic, multi-strike, its trio, and multi-play.
    var POKER_VARIANTS = ["CP", "MSP", "MSPT", "MPP"];

    var launchType = (connector.launch.machineType || "SLOTS").toUpperCase();
    var kind = POKER_VARIANTS.indexOf(launchType) >= 0 ? "POKER" : launchType;
    var round = ROUNDS[kind] || ROUNDS.SLOTS;
    var state = {
        balance: connector.coins,
        bets: [100, 200, 500, 1000],
        betIndex: 2,
        maxBet: Infinity,
        lines: 1,
        machineId: connector.launch.machineName,
        betStructure: "",
        busy: false,
        paused: false,
        sound: connector.volume.effect !== 0,
    };

    function $(id) {
        return document.getElementById(id);
    }

    function bet() {
        return state.bets[state.betIndex];
    }

    function show() {
        $("balance").textContent = state.balance.toLocaleString("en-US");
        $("bet").textContent = bet().toLocaleString("en-US");
        $("spin").disabled = state.busy || state.paused;
        $("powerups").disabled = state.busy || state.paused;
    }

    var SHORT = "Not enough coins for this bet.";
    var NOT_KEPT = "The game is out of reach: the round did not start, and your coins are untouched. Try again.";

    function say(text) {
        $("message").textContent = text;
    }

    // The shortage is told until coins come or the bet comes down: then the machine asks for a spin again.
    function sayWhetherCovered() {
        if ($("message").textContent === SHORT && state.balance >= bet()) {
            say(kind === "SLOTS" ? "Tap spin to play" : "Tap play for a round");
        }
    }

    // "coral queen" becomes "Coral Queen".
    function displayName(name) {
        return String(name || "").replace(/\b[a-z]/g, function (letter) {
            return letter.toUpperCase();
        });
    }

    // A video poker's pictures are named for its game, without the variant that its identifier carries: the page of
    // "P_CP_JacksontheJetty" shows "P_JacksontheJetty".
    function pictureName(machineId) {
        var variant = "P_" + launchType + "_";
        if (kind !== "POKER" || machineId.indexOf(variant) !== 0) return machineId;
        return "P_" + machineId.slice(variant.length);
    }

    function showMachine(machineId) {
        var picture = $("picture");
        var name = pictureName(machineId);
        picture.onerror = function () {
            picture.hidden = true;
        };
        picture.onload = function () {
            picture.hidden = false;
        };
        picture.src = "/Machines/" + name + "_icons/" + name + "-hd.png";
    }

    // A list of bets, or classic poker's one entry holding its antes ({"ante": [...], "ante_limit": ...}).
    function ladderOf(data) {
        var ladder = Array.isArray(data.betStructure) ? data.betStructure : data.bets;
        if (!Array.isArray(ladder)) return [];
        if (ladder.length && ladder[0] && Array.isArray(ladder[0].ante)) ladder = ladder[0].ante;
        return ladder.map(Number).filter(function (rung) {
            return rung > 0;
        });
    }

    // A table's bets are its chips below the most that the player may stake, and that most itself, so that the
    // limit is always a bet: the app raises it as the player's level grows.
    var table = {chips: []};

    function chipsOf(data) {
        if (!Array.isArray(data.chipSet)) return [];
        return data.chipSet.map(Number).filter(function (chip) {
            return chip > 0;
        }).sort(function (a, b) {
            return a - b;
        });
    }

    function tableLadder(limit) {
        var rungs = table.chips.filter(function (chip) {
            return chip < limit;
        });
        rungs.push(limit);
        return rungs;
    }

    // The highest bet of the ladder that is no more than the one asked for.
    function indexAtMost(wanted) {
        var index = 0;
        state.bets.forEach(function (rung, at) {
            if (rung <= wanted) index = at;
        });
        return index;
    }

    function applyTableBets(data, limit) {
        table.chips = chipsOf(data);
        state.bets = tableLadder(limit);
        state.maxBet = limit;
        var wanted = Number(data.defaultPlayerBet || data.defaultBet || 0);
        state.betIndex = wanted > 0 ? indexAtMost(wanted) : 0;
        show();
    }

    function applyBets(data) {
        var tableLimit = Number(data.maxPlayerBet || data.maxBetAmount || 0);
        if (chipsOf(data).length && tableLimit > 0) return applyTableBets(data, tableLimit);
        var ladder = ladderOf(data);
        if (ladder.length) {
            state.bets = ladder.map(function (rung) {
                return rung * state.lines;
            });
            state.betIndex = Math.min(state.betIndex, state.bets.length - 1);
        }
        // A scratcher is told its bet as "betAmount".
        var wanted = Number(data.defaultBet || data.betAmount || 0) * state.lines;
        var index = state.bets.indexOf(wanted);
        if (index >= 0) state.betIndex = index;
        if (data.maxBetAmount) state.maxBet = Number(data.maxBetAmount) * state.lines;
        while (state.betIndex > 0 && bet() > state.maxBet) state.betIndex--;
        show();
    }

    // The lines come with the machine's data, so that the stakes are the same whether or not the machine's files
    // have been fetched yet. Without them the machine's game file says, and without that a spin plays one line.
    function readLines(data, then) {
        if (kind !== "SLOTS") return then();
        if (Number(data.betLineCount) > 0) {
            state.lines = Number(data.betLineCount);
            return then();
        }
        var machineId = state.machineId;
        fetch("/Machines/" + machineId + "/" + machineId + "_game.json")
            .then(function (response) {
                return response.ok ? response.json() : {};
            })
            .then(function (game) {
                if (Number(game.lines) > 0) state.lines = Number(game.lines);
            })
            .catch(function () {})
            .then(then);
    }

    function takeMachineData(data) {
        if (!data) return;
        state.machineId = data.machineAnalyticsID || state.machineId;
        bingo.room = data.machine_identifier || bingo.room;
        state.betStructure = data.betStructure || "";
        showMachine(state.machineId);
        readLines(data, function () {
            applyBets(data);
            settleCutOffRoundOnceShown();
        });
    }

    function outcome() {
        var reels = [0, 1, 2].map(function () {
            return SYMBOLS[Math.floor(Math.random() * SYMBOLS.length)];
        });
        var win = 0;
        if (reels[0] === reels[1] && reels[1] === reels[2]) {
            win = bet() * reels[0].pays;
        } else if (reels[0] === reels[1] || reels[1] === reels[2]) {
            win = Math.floor(bet() / 2) * (reels[1].pays > 4 ? 3 : 1);
        }
        return {reels: reels, win: win};
    }

    // Five cards numbered suit * 13 + rank, the first three of the reels' faces.
    function pokerHand(result) {
        var dealt = result.reels.map(function (symbol) {
            return SYMBOLS.indexOf(symbol) * 13 + 1;
        });
        dealt.push(20, 33);
        // The analytics names are the machine record's names of its hands, by which the app knows them.
        var won = result.win > 0;
        var name = won ? "jacks_better" : "nothing";
        return {
            _name: won ? "Jacks or Better" : "Nothing",
            _dealtCards: dealt,
            _holdStatus: [true, true, false, false, false],
            _hand: {_cards: dealt.slice(0, 2).concat([7, 22, 48]), _cardCount: 5},
            _ident: dealt[0],
            _handWin: result.win,
            _freeRide: false,
            _handAnalyticsName: name,
            _dealtHandAnalyticsName: "nothing",
        };
    }

    // The result of a round as each game type reports it to the app.
    function resultRecord(wager, result) {
        var record = {_machineAnalyticsID: state.machineId, _totalBetAmount: wager, _totalWinAmount: result.win};
        var lines = result.win > 0 ? [{_winSymbol: SYMBOLS.indexOf(result.reels[1]), _numSymbolRecurrence: 2,
            _winLine: {_lineNum: 1}}] : [];
        if (kind === "SLOTS") {
            record._betStructure = state.bets.map(String);
            record._gameResult = {
                _spinGenerated: result.reels.map(function (symbol) {
                    return String(SYMBOLS.indexOf(symbol));
                }),
                _lineWinDetails: lines,
                _numFreeSpinsToGenerate: 0,
            };
        } else if (kind === "POKER") {
            var id = state.machineId;
            var hand = pokerHand(result);
            if (id.indexOf("CP") >= 0) record._gameResult = hand;
            else if (id.indexOf("MSPT") >= 0) record._gameResult = [[hand]];
            else record._gameResult = [hand];
        } else if (kind === "BLACKJACK" || kind === "BLACKJACK_V2") {
            record._gameResult = [{_bet: wager, _mode: "Normal", _win: result.win, _blackjack: false}];
        } else {
            record._gameResult = {};
        }
        return record;
    }

    // A round is settled once, whatever becomes of the page: its outcome is decided with its bet and kept on the
    // machine's game server before its stake goes, until its win is told to the app, so that a round cut off by the
    // page's close or the game's end is settled, and told, when the player opens the machine again. The page's own
    // storage would not do: the web view loses what a page wrote a moment before it was closed or killed. The round is
    // taken back from the server before its win goes, so that it is never paid twice.
    var TAKE_RETRY_MS = 2000;
    // Whether this opening has taken back whatever an earlier one left kept: no round is played before.
    var kept = {taken: false, taking: false, waiting: []};

    function newName() {
        return Date.now().toString(36) + Math.random().toString(36).slice(2, 10);
    }

    // Takes back the round named, or for none whatever is kept, and hands on what the server held (a round of no name
    // when nothing). A failed taking is asked again under its own name until it is answered: the round waits for it.
    function takeRound(name, then, quiet, withdraw) {
        var claim = newName();
        var members = {claim: claim, round: name};
        if (withdraw) members.withdraw = true;
        function attempt() {
            askGameServer("/rounds/take", members, "claim", then, function (byServer) {
                // A refusal is answered so again: the page goes on as though nothing were kept.
                if (byServer) return then({claim: claim, round: ""});
                // A page on its way out asks no more: what it would take stays kept for the next opening.
                setTimeout(function () {
                    whenPresent(attempt);
                }, TAKE_RETRY_MS);
            }, quiet);
        }
        attempt();
    }

    // While a round is being kept, the page waits for the answer before it leaves: the round then either starts,
    // and is settled whatever comes, or does not, and nothing of it is left behind.
    var keeping = {on: false, leave: false};

    function keepRound(members, then, fail) {
        keeping.on = true;
        function done(next) {
            keeping.on = false;
            next();
            if (keeping.leave) {
                keeping.leave = false;
                leave();
            }
        }
        askGameServer("/rounds/keep", Object.assign({book: true}, members), "round", function (answer) {
            done(function () {
                then(answer);
            });
        }, function () {
            // The answer may have been lost with the round kept: it is withdrawn, which gives back its stake and its
            // win, as it never started.
            takeRound(members.round, function () {}, true, true);
            done(fail);
        });
    }

    // Calls `then` once whatever an earlier opening left kept has been taken back and settled.
    function whenKeptTaken(then) {
        if (kept.taken) return then();
        kept.waiting.push(then);
        if (kept.taking) return;
        kept.taking = true;
        takeRound("", function (answer) {
            kept.taking = false;
            kept.taken = true;
            if (answer.round) {
                settleCutOffRound(answer);
            } else if ($("message").textContent === RECONNECTING) {
                say(kind === "SLOTS" ? "Tap spin to play" : "Tap play for a round");
            }
            var waiting = kept.waiting;
            kept.waiting = [];
            waiting.forEach(function (next) {
                next();
            });
        });
    }

    // A page that has asked to leave, or that the app has hidden, may still run a while before it goes: a round that
    // ends then is left kept, for the next opening to settle, as the app would hear of its win no more. Shown again
    // instead, the page settles it itself.
    var away = {leaving: false, waiting: []};
    // A page still on show this long after it asked to leave was kept by the app: it goes on.
    var STAYED_MS = 5000;

    function comeBack() {
        away.leaving = false;
        var waiting = away.waiting;
        away.waiting = [];
        waiting.forEach(function (next) {
            next();
        });
    }

    function whenPresent(then) {
        if (!away.leaving && document.visibilityState !== "hidden") return then();
        away.waiting.push(then);
    }

    document.addEventListener("visibilitychange", function () {
        if (document.visibilityState !== "hidden") comeBack();
    });
    // A page taken down by the app may still run a while: it settles nothing more.
    window.addEventListener("pagehide", function () {
        away.leaving = true;
    });

    function settle(wager, result, name, booked) {
        whenPresent(function () {
            takeRound(name, function () {
                tellRound(wager, result, false, booked, name);
            });
        });
    }

    // A round that the game server booked is told to the app as booked, by name: the app only shows it. The win of one
    // cut off is in the server's balance already, which the app asks for, and which the page then hears from it.
    function bookedBy(booked, name, message) {
        if (!booked) return message;
        return Object.assign({booked: true, round: name}, message);
    }

    function tellRound(wager, result, cutOff, booked, name) {
        if (!(cutOff && booked)) state.balance += result.win;
        connector.send("machine_result", {param: resultRecord(wager, result)});
        if (kind === "SLOTS" && result.win > 15 * wager) connector.send("machine_event", {name: "BIG_WIN"});
        if (cutOff && booked) {
            connector.send("analytics_primary_source", bookedBy(true, name,
                {origin: round.source, param: state.machineId, value: result.win, cutOff: true}));
        } else if (result.win > 0) {
            connector.send("analytics_primary_source", bookedBy(booked, name,
                {origin: round.source, param: state.machineId, value: result.win}));
        }
        if (result.win > 0) {
            say((cutOff ? "Your last round won " : "You won ") + result.win.toLocaleString("en-US") + "!");
            $("machine").classList.add("won");
        } else {
            say(cutOff ? "Your last round did not win." : "So close! Try again.");
        }
        // The popups that a round brings wait for the end of the next round when this one was cut off: the player
        // has only just come back to the machine.
        if (!cutOff) connector.send("trigger_interrupts");
        connector.send("enable_hud");
        state.busy = false;
        show();
    }

    // Opened for the hourly tournament, the machine plays for a score rather than for coins: the tournament's game
    // server draws every round and keeps the score and the standings. When the tournament ends, the app shows its
    // results, and the player leaves from them. The winner chooses first: the results, or a share of the win and
    // then the results. A share sheet opens only at the player's touch.
    var tournament = {
        on: connector.launch.game === "tournament",
        rounds: 0,
        rank: 0,
        endsAt: 0,
        over: false,
        resultsAsked: false,
        overText: "The tournament is over!",
    };
    var RESULTS_DELAY = 1500;

    // A question to one of the game's servers at the page's own origin, signed as the page's messages are: an answer
    // that was lost or damaged is asked again as it was, and the server books it once. `fail` hears whether the server
    // refused it. A `quiet` question tells the player nothing while it asks again.
    var SERVER_TRIES = 5;
    var RECONNECTING = "Reconnecting\u2026";

    function askGameServer(path, members, numbered, then, fail, quiet) {
        var body = connector.signed(Object.assign({userID: connector.launch.userID,
            machineName: connector.launch.machineName}, members));
        var tries = 0;
        function attempt() {
            fetch(path, {method: "POST", headers: {"Content-Type": "application/json"}, body: body})
                .then(function (response) {
                    if (response.status === 400) return {refused: true};
                    return response.ok ? response.json() : Promise.reject(response.status);
                })
                .then(function (answer) {
                    if (answer.refused) return fail(true);
                    if (answer[numbered] !== members[numbered]) return Promise.reject("another question");
                    then(answer);
                })
                .catch(function () {
                    if (++tries >= SERVER_TRIES) return fail(false);
                    if (!quiet) say(RECONNECTING);
                    // A page on its way out asks no more, so that it takes nothing that it could no longer tell.
                    setTimeout(function () {
                        whenPresent(attempt);
                    }, 1000);
                });
        }
        attempt();
    }

    function showStanding(standing) {
        $("score").textContent = Number(standing.score).toLocaleString("en-US");
        $("rank").textContent = standing.rank > 0 ? "#" + standing.rank + " of " + standing.players : "\u2013";
        var left = Number(standing.endTime) - Number(standing.serverTime);
        tournament.endsAt = Date.now() + left * 1000;
        tournament.rounds = Number(standing.rounds);
        tournament.rank = Number(standing.rank);
        connector.send("machine_event", {name: "count_down_time", param1: left});
        tick();
    }

    function askRound(round, then, fail) {
        askGameServer("/duelora/round", {round: round}, "round", then, fail);
    }

    // "param5" asks the app to share the win before it shows the results.
    function askResults(share) {
        if (tournament.resultsAsked) return;
        tournament.resultsAsked = true;
        $("results").hidden = true;
        $("share").hidden = true;
        var event = {name: "show_tournament_leaderboard"};
        if (share) event.param5 = true;
        connector.send("machine_event", event);
    }

    function finishTournament() {
        if (tournament.over) return;
        tournament.over = true;
        state.busy = true;
        say(tournament.overText);
        $("time").textContent = "00:00";
        show();
        if (tournament.rank !== 1) {
            setTimeout(function () {
                askResults(false);
            }, RESULTS_DELAY);
            return;
        }
        $("spin").hidden = true;
        $("results").hidden = false;
        $("share").hidden = false;
    }

    function tick() {
        if (!tournament.on || !tournament.endsAt || tournament.over) return;
        var left = Math.max(0, Math.ceil((tournament.endsAt - Date.now()) / 1000));
        var minutes = Math.floor(left / 60);
        var seconds = left % 60;
        $("time").textContent = (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds;
        if (left === 0) finishTournament();
    }

    function playTournamentRound() {
        state.busy = true;
        $("machine").classList.remove("won");
        say("Good luck!");
        show();
        connector.send("disable_hud");
        var reels = document.querySelectorAll(".reel");
        reels.forEach(function (reel) {
            reel.classList.add("spinning");
        });
        askRound(tournament.rounds + 1, function (answer) {
            reels.forEach(function (reel, index) {
                setTimeout(function () {
                    reel.classList.remove("spinning");
                    reel.textContent = SYMBOLS[answer.reels[index]].face;
                    if (index === reels.length - 1) settleTournamentRound(answer);
                }, 450 + index * 250);
            });
        }, function () {
            reels.forEach(function (reel) {
                reel.classList.remove("spinning");
            });
            connector.send("enable_hud");
            state.busy = false;
            // Before the standing has come, no end is known: a refused round then is one before the start.
            if (tournament.endsAt && Date.now() >= tournament.endsAt) return finishTournament();
            say("The tournament's game is out of reach. Try again.");
            show();
        });
    }

    function settleTournamentRound(answer) {
        var win = Number(answer.win);
        connector.send("machine_event", {name: "analytics_tournament_sink",
            param1: {value: String(answer.stake), param: state.machineId}, param2: String(answer.round)});
        if (win > 0) {
            connector.send("machine_event", {name: "analytics_tournament_source",
                param1: {value: String(win), param: state.machineId}, param2: String(answer.round)});
            say("You scored " + win.toLocaleString("en-US") + "!");
            $("machine").classList.add("won");
        } else {
            say("So close! Try again.");
        }
        showStanding(answer);
        connector.send("enable_hud");
        state.busy = tournament.over;
        show();
    }

    // A player let in during the last seconds before the start finds the tournament not running yet: its server
    // refuses the standing until it starts, so the page asks again every few seconds, for as long as the countdown
    // before a start lasts, and the time left comes with the first answer.
    var STANDING_RETRY_MS = 2000;
    var STANDING_TRIES = 330;

    function askStanding(tries) {
        askRound(0, function (standing) {
            if (tries < STANDING_TRIES) say("Spin to score in the tournament");
            showStanding(standing);
        }, function (byServer) {
            if (!byServer || tries <= 1) return say("The tournament's game is out of reach.");
            say("The tournament is about to start");
            setTimeout(function () {
                askStanding(tries - 1);
            }, STANDING_RETRY_MS);
        });
    }

    function startTournament() {
        document.body.classList.add("tournament");
        say("Spin to score in the tournament");
        connector.send("machine_event", {name: "TournamentLoaded"});
        askStanding(STANDING_TRIES);
        setInterval(tick, 1000);
    }

    // A bingo room's cards are bought on the room's game server, which takes their cost from the balance once for
    // each buy-in, numbered from 1 for the player in every room; the app is told of the buy-in and only shows the
    // spend. The round is played here, and the app saves its line with the room's rewards.
    var bingo = {on: kind === "BINGO", room: "", buyIns: -1, held: {}, card: null, round: null};

    function bingoXp(cost) {
        return Math.floor(cost / BINGO_COINS_PER_XP);
    }

    function bingoResult(element) {
        connector.send("machine_result", {param: [Object.assign({machine_identifier: bingo.room}, element)]});
    }

    // The power-ups are sold in the app's cart, which opens over the room.
    function showPowerupCart() {
        if (state.busy || state.paused) return;
        bingoResult({category: "SHOW_POWERUP_CART"});
    }

    // How many buy-ins there have been is asked once, and again after a refusal.
    function whenBuyInsKnown(then, fail) {
        if (bingo.buyIns >= 0) return then();
        askGameServer("/bingo/buyin", {buyIn: 0}, "buyIn", function (answer) {
            bingo.buyIns = Number(answer.buyIns);
            then();
        }, fail);
    }

    function buyCards() {
        var cost = bet();
        if (state.balance < cost) {
            connector.send("out_of_currency", {param: cost});
            say("Not enough coins for this bet.");
            return;
        }
        state.busy = true;
        $("machine").classList.remove("won");
        say("Buying your card\u2026");
        show();
        connector.send("disable_hud");
        function refused(byServer) {
            bingo.buyIns = -1;
            connector.send("enable_hud");
            state.busy = false;
            say(byServer ? "Not enough coins for this bet." : "The bingo room's game is out of reach. Try again.");
            show();
        }
        // The power-ups bought in the cart since the last round are counted afresh.
        connector.send("send_bingo_data_after_purchase");
        // A card left by an earlier opening is drawn first, which ends its own round.
        whenKeptTaken(function () {
            state.busy = true;
            connector.send("disable_hud");
            whenBuyInsKnown(buyCard, refused);
        });
        // The room's game server keeps the card with its cost until its balls have been drawn.
        function buyCard() {
            var number = bingo.buyIns + 1;
            askGameServer("/bingo/buyin", {buyIn: number, cost: cost, room: bingo.room}, "buyIn", function (answer) {
                bingo.buyIns = number;
                var paid = Number(answer.cost);
                state.balance -= paid;
                bingoResult({category: "buyIn", subCategory: "buyIn_normal", type: "sink", value: String(paid)});
                bingoResult({category: "game_action", action: "game_play_start", card_count: "1"});
                playBingoRound(paid, "buyin-" + number);
            }, refused);
        }
    }

    // Turns the reels and stops them one after another on the round's faces, then hands the round on.
    function spinReels(result, done) {
        var reels = document.querySelectorAll(".reel");
        reels.forEach(function (reel) {
            reel.classList.add("spinning");
        });
        reels.forEach(function (reel, index) {
            setTimeout(function () {
                reel.classList.remove("spinning");
                reel.textContent = result.reels[index].face;
                if (index === reels.length - 1) done(result);
            }, 450 + index * 250);
        });
    }

    // The card: five columns of numbers, B from 1 to 15 up to O from 61 to 75, with a free square in the middle. A
    // round draws some of the 75 balls one after another and daubs each that the card holds; every whole row, column
    // or diagonal is a bingo.
    var CARD_SIDE = 5;
    var FREE_SQUARE = 12;
    var BALLS = 75;
    var DRAWS = 30;
    var BALL_MS = 200;
    // What a bingo pays, in card costs, and what a square's hidden coins and treasure pay.
    var BINGO_PAYS = 2;
    var COIN_SQUARE_PAYS = 0.5;
    var TREASURE_PAYS = 1;
    var LINES = (function () {
        var lines = [];
        for (var i = 0; i < CARD_SIDE; i++) {
            var row = [];
            var column = [];
            for (var j = 0; j < CARD_SIDE; j++) {
                row.push(i * CARD_SIDE + j);
                column.push(j * CARD_SIDE + i);
            }
            lines.push(row, column);
        }
        var down = [];
        var up = [];
        for (var k = 0; k < CARD_SIDE; k++) {
            down.push(k * CARD_SIDE + k);
            up.push(k * CARD_SIDE + CARD_SIDE - 1 - k);
        }
        lines.push(down, up);
        return lines;
    })();

    // The power-ups of the room's sheet, by their ids in the player's record, and what each does on the card. Each
    // that the player holds may be used once in a round, while its balls are drawn; a supercharge doubles the next
    // one used after it.
    var POWER_UPS = [
        {id: "powerItem1", name: "Single Daub", daubs: 1},
        {id: "powerItem2", name: "Double Daub", daubs: 2},
        {id: "powerItem3", name: "Coin Square", hides: "coins"},
        {id: "powerItem4", name: "Treasure Chest", hides: "treasure"},
        {id: "powerItem5", name: "Double XP", doubles: "xp"},
        {id: "powerItem6", name: "Double Payout", doubles: "coins"},
        {id: "powerItem7", name: "Instant Bingo", hides: "bingo"},
        {id: "powerItem8", name: "Supercharge", charges: true},
    ];
    var HIDDEN_FACES = {coins: "\u25CE", treasure: "\u2756", bingo: "\u2605"};

    function shuffled(values) {
        var copy = values.slice();
        for (var i = copy.length - 1; i > 0; i--) {
            var j = Math.floor(Math.random() * (i + 1));
            var kept = copy[i];
            copy[i] = copy[j];
            copy[j] = kept;
        }
        return copy;
    }

    function range(from, to) {
        var values = [];
        for (var value = from; value <= to; value++) values.push(value);
        return values;
    }

    function dealCard() {
        var numbers = [];
        var columns = [];
        for (var column = 0; column < CARD_SIDE; column++) {
            columns.push(shuffled(range(column * 15 + 1, column * 15 + 15)).slice(0, CARD_SIDE));
        }
        for (var cell = 0; cell < CARD_SIDE * CARD_SIDE; cell++) {
            numbers.push(columns[cell % CARD_SIDE][Math.floor(cell / CARD_SIDE)]);
        }
        var daubed = numbers.map(function (number, cell) {
            return cell === FREE_SQUARE;
        });
        return {numbers: numbers, daubed: daubed, hidden: {}};
    }

    function drawCard() {
        var grid = $("card");
        grid.innerHTML = "";
        "BINGO".split("").forEach(function (letter) {
            var head = document.createElement("span");
            head.className = "head";
            head.textContent = letter;
            grid.appendChild(head);
        });
        var card = bingo.card;
        card.numbers.forEach(function (number, cell) {
            var square = document.createElement("span");
            square.className = "square" + (card.daubed[cell] ? " daubed" : "") + (card.hidden[cell] ? " hiding" : "") +
                (cell === FREE_SQUARE ? " free" : "");
            square.textContent = card.hidden[cell] && !card.daubed[cell] ? HIDDEN_FACES[card.hidden[cell]]
                : cell === FREE_SQUARE ? "FREE" : String(number);
            grid.appendChild(square);
        });
    }

    function heldCount(id) {
        return Math.max(0, Math.floor(Number(bingo.held[id]) || 0));
    }

    // The power-ups that the player holds, each with its count: live while a round's balls are drawn, once each.
    function drawPowerUps() {
        var list = $("boosts");
        list.innerHTML = "";
        var round = bingo.round;
        var offered = POWER_UPS.filter(function (powerUp) {
            return heldCount(powerUp.id) > 0 || (round && round.used.indexOf(powerUp.id) >= 0);
        });
        if (!offered.length) {
            var none = document.createElement("p");
            none.className = "none";
            none.textContent = "No power-ups yet";
            list.appendChild(none);
            return;
        }
        offered.forEach(function (powerUp) {
            var button = document.createElement("button");
            button.className = "boost";
            button.id = "boost-" + powerUp.id;
            button.innerHTML = '<span class="name"></span><span class="count"></span>';
            button.querySelector(".name").textContent = powerUp.name;
            button.querySelector(".count").textContent = "\u00D7" + heldCount(powerUp.id);
            button.disabled = !round || round.over || state.paused || round.used.indexOf(powerUp.id) >= 0 ||
                heldCount(powerUp.id) === 0;
            button.addEventListener("click", function () {
                usePowerUp(powerUp);
            });
            list.appendChild(button);
        });
    }

    function undaubedSquares(withoutHidden) {
        var card = bingo.card;
        return range(0, CARD_SIDE * CARD_SIDE - 1).filter(function (cell) {
            return !card.daubed[cell] && !(withoutHidden && card.hidden[cell]);
        });
    }

    function daub(cell) {
        var card = bingo.card;
        var round = bingo.round;
        if (card.daubed[cell]) return;
        card.daubed[cell] = true;
        round.daubs++;
        var hidden = card.hidden[cell];
        if (hidden === "coins") round.extraCoins += Math.floor(round.paid * COIN_SQUARE_PAYS);
        if (hidden === "treasure") round.treasure += Math.floor(round.paid * TREASURE_PAYS);
        if (hidden === "bingo") round.instantBingos++;
    }

    function usePowerUp(powerUp) {
        var round = bingo.round;
        if (!round || round.over || state.paused || round.used.indexOf(powerUp.id) >= 0) return;
        if (heldCount(powerUp.id) === 0) return;
        bingo.held[powerUp.id] = heldCount(powerUp.id) - 1;
        round.used.push(powerUp.id);
        // The app takes the power-up off the player's record.
        bingoResult({category: "gamePlay", currency: "powerups", subCategory: powerUp.id});
        var times = round.charged && !powerUp.charges ? 2 : 1;
        if (!powerUp.charges) round.charged = false;
        for (var time = 0; time < times; time++) {
            if (powerUp.daubs) {
                shuffled(undaubedSquares(false)).slice(0, powerUp.daubs).forEach(daub);
            } else if (powerUp.hides) {
                var free = shuffled(undaubedSquares(true));
                if (free.length) bingo.card.hidden[free[0]] = powerUp.hides;
            } else if (powerUp.doubles) {
                round.doubled[powerUp.doubles] = (round.doubled[powerUp.doubles] || 1) * 2;
            }
        }
        if (powerUp.charges) round.charged = true;
        say(powerUp.name + "!");
        drawCard();
        drawPowerUps();
    }

    function bingosOnCard() {
        var card = bingo.card;
        return LINES.filter(function (line) {
            return line.every(function (cell) {
                return card.daubed[cell];
            });
        }).length;
    }

    // The player's power-ups, as the app sends them with the room's data.
    connector.on("set_bingo_data", function (message) {
        var data = message.bingoData || {};
        if (!data.powerUps || typeof data.powerUps !== "object") return;
        bingo.held = {};
        Object.keys(data.powerUps).forEach(function (id) {
            bingo.held[id] = data.powerUps[id];
        });
        drawPowerUps();
    });

    function newBingoRound(paid, name) {
        bingo.card = dealCard();
        bingo.round = {name: name, paid: paid, used: [], daubs: 0, extraCoins: 0, treasure: 0, instantBingos: 0, doubled: {},
            charged: false, over: false};
        return shuffled(range(1, BALLS)).slice(0, DRAWS);
    }

    // A card bought before the page went: its balls are all drawn at once.
    function settleCutOffBingo(paid) {
        newBingoRound(paid).forEach(function (ball) {
            var cell = bingo.card.numbers.indexOf(ball);
            if (cell >= 0) daub(cell);
        });
        drawCard();
        settleBingo(bingo.round, true);
    }

    function playBingoRound(paid, name) {
        var balls = newBingoRound(paid, name);
        say("Good luck!");
        show();
        drawCard();
        drawPowerUps();
        var drawn = 0;
        var timer = setInterval(function () {
            var ball = balls[drawn++];
            var cell = bingo.card.numbers.indexOf(ball);
            if (cell >= 0) daub(cell);
            say("Ball " + drawn + " of " + DRAWS + ": " + "BINGO"[Math.floor((ball - 1) / 15)] + " " + ball);
            drawCard();
            if (drawn < DRAWS) return;
            clearInterval(timer);
            var played = bingo.round;
            whenPresent(function () {
                takeRound(played.name, function () {
                    settleBingo(played);
                });
            });
        }, BALL_MS);
    }

    function settleBingo(round, cutOff) {
        round.over = true;
        var bingos = bingosOnCard() + round.instantBingos;
        var coinsMultiplier = round.doubled.coins || 1;
        var rankCoins = bingos * round.paid * BINGO_PAYS * coinsMultiplier;
        var extraCoins = round.extraCoins * coinsMultiplier;
        var treasure = round.treasure * coinsMultiplier;
        var win = rankCoins + extraCoins + treasure;
        var xp = bingoXp(round.paid) * (round.doubled.xp || 1);
        var ranks = [];
        for (var rank = 1; rank <= bingos; rank++) ranks.push(String(rank));
        state.balance += win;
        bingoResult({category: "quest_data", value: {QUEST_DATA: {
            CARD_BUYIN: {card_cost: round.paid, no_of_cards: 1},
            RANKS: {ranks: ranks},
            DAUB_DETAILS: {card_1: {daub_count: round.daubs}},
            USED_POWERUPS: {powerups_used: round.used.slice()},
            TOTAL_WIN: {primaryCurrency: win, secondaryCurrency: 0, xp: xp, powerup: 0},
        }}});
        bingoResult({category: "game_action", action: "game_play_end"});
        bingoResult({category: "roundComplete", subCategory: "roundRewards", value: {
            rank: {primaryCurrency: String(rankCoins)},
            extra: {xp: String(xp), cardCount: "1", daubCount: String(round.daubs), bingoWins: String(bingos),
                extraCoins: String(extraCoins), treasureprimaryCurrency: String(treasure)},
        }});
        if (win > 0) {
            say((cutOff ? "Your last card won " : (bingos > 0 ? "Bingo! " : "") + "You won ") +
                win.toLocaleString("en-US") + "!");
            $("machine").classList.add("won");
        } else {
            say(cutOff ? "Your last card did not win." : "So close! Try again.");
        }
        connector.send("enable_hud");
        state.busy = false;
        show();
        drawPowerUps();
    }

    // A trivia round is one question, played for XP: nothing is staked and the balance stays as it is.
    function playQuestion() {
        state.busy = true;
        say("Here comes your question\u2026");
        show();
        connector.send("disable_hud");
        spinReels(outcome(), function () {
            connector.send("machine_event", {name: "TRIVIA_XP", param1: String(TRIVIA_QUESTION_COINS)});
            say("Right answer!");
            connector.send("enable_hud");
            state.busy = false;
            show();
        });
    }

    function play() {
        if (state.busy || state.paused) return;
        if (tournament.on) return playTournamentRound();
        if (bingo.on) return buyCards();
        if (kind === "TRIVIA") return playQuestion();
        var wager = bet();
        if (state.balance < wager) {
            connector.send("out_of_currency", {param: wager});
            say(SHORT);
            return;
        }
        state.busy = true;
        $("machine").classList.remove("won");
        say("Good luck!");
        show();
        var result = outcome();
        var name = newName();
        var faces = result.reels.map(function (symbol) {
            return SYMBOLS.indexOf(symbol);
        });
        // The stake goes only once the game server holds the round: from then on, whatever becomes of the page, the
        // round is settled. A round that could not be kept does not start.
        whenKeptTaken(function () {
            state.busy = true;
            keepRound({round: name, wager: wager, win: result.win, reels: faces}, function (answer) {
                var booked = answer.booked === true;
                state.balance -= wager;
                say("Good luck!");
                show();
                connector.send("disable_hud");
                connector.send("spin_started", {param: 0});
                connector.send("analytics_primary_sink", bookedBy(booked, name,
                    {origin: round.sink, param: state.machineId, value: wager}));
                if (round.perHand) {
                    connector.send("machine_event", {name: "TW_BLACKJACK_BET_PER_HAND", param1: [String(wager)]});
                }
                spinReels(result, function () {
                    settle(wager, result, name, booked);
                });
            }, function () {
                state.busy = false;
                say(NOT_KEPT);
                show();
            });
        });
    }

    // The round that the page left unsettled when it went, settled once the machine's data has come and the app shows
    // the page, after the machine's opening: the player sees it settled.
    function settleCutOffRoundOnceShown() {
        if (tournament.on || kind === "TRIVIA") return;
        function settleKept() {
            whenKeptTaken(function () {});
        }
        if (document.visibilityState !== "hidden") return setTimeout(settleKept, 0);
        document.addEventListener("visibilitychange", function shown() {
            if (document.visibilityState === "hidden") return;
            document.removeEventListener("visibilitychange", shown);
            settleKept();
        });
    }

    function settleCutOffRound(open) {
        if (open.bingo) return bingo.on ? settleCutOffBingo(Number(open.paid)) : undefined;
        var reels = (open.reels || []).map(function (index) {
            return SYMBOLS[index] || SYMBOLS[0];
        });
        document.querySelectorAll(".reel").forEach(function (reel, index) {
            if (reels[index]) reel.textContent = reels[index].face;
        });
        tellRound(Number(open.wager), {reels: reels, win: Math.max(0, Number(open.win) || 0)}, true,
            open.booked === true, String(open.round));
    }

    function changeBet(step) {
        if (state.busy) return;
        var next = state.betIndex + step;
        if (next < 0 || next >= state.bets.length || state.bets[next] > state.maxBet) return;
        state.betIndex = next;
        sayWhetherCovered();
        show();
    }

    connector.on("update_primary_currency", function (message) {
        state.balance = Number(message.value);
        sayWhetherCovered();
        show();
    });
    connector.on("update_max_bet", function (message) {
        var limit = message.bet && (message.bet.maxBet || message.bet.maxPlayerBet);
        if (limit && table.chips.length) {
            var playing = bet();
            state.bets = tableLadder(Number(limit));
            state.betIndex = indexAtMost(playing);
        }
        if (limit) state.maxBet = Number(limit) * state.lines;
        while (state.betIndex > 0 && bet() > state.maxBet) state.betIndex--;
        if (message.bet && message.bet.setMaxBet) {
            while (state.betIndex + 1 < state.bets.length && state.bets[state.betIndex + 1] <= state.maxBet) {
                state.betIndex++;
            }
        }
        show();
    });
    // This machine spins only when asked, so there is no auto spin to stop and nothing to say.
    connector.on("stop_auto_spin", function () {});
    connector.on("set_volume", function (message) {
        state.sound = message.effect !== 0;
    });
    connector.on("pause_machine", function () {
        state.paused = true;
        show();
    });
    connector.on("resume_machine", function () {
        state.paused = false;
        show();
    });
    // The app leaves a trivia or bingo game only when the game says so.
    function leave() {
        if (keeping.on) {
            keeping.leave = true;
            return;
        }
        away.leaving = true;
        setTimeout(function () {
            if (away.leaving && document.visibilityState !== "hidden") comeBack();
        }, STAYED_MS);
        if (kind === "TRIVIA") {
            connector.send("machine_event", {param1: "Trivia", param2: "exit_game"});
        } else {
            connector.send("exit_machine");
        }
    }
    connector.on("post_message", function (message) {
        if (message.name === "TW_BACK_BUTTON_TAP") leave();
    });
    connector.on("set_machine_data", function (message) {
        if (message.machineData) takeMachineData(connector.decodeMachineData(message.machineData));
        if (message.tournamentOverText) tournament.overText = message.tournamentOverText;
    });

    var title = displayName(connector.launch.machineName) || round.title;
    document.title = title;
    $("title").textContent = title;
    document.body.classList.add(kind === "SLOTS" ? "slots" : "round");
    if (kind === "TRIVIA") document.body.classList.add("trivia");
    $("spin").textContent = kind === "SLOTS" ? "SPIN" : "PLAY";
    say(kind === "SLOTS" ? "Tap spin to play" : "Tap play for a round");
    $("spin").addEventListener("click", play);
    $("results").addEventListener("click", function () {
        askResults(false);
    });
    $("share").addEventListener("click", function () {
        askResults(true);
    });
    // A bingo room shows no HUD over it, so its way out and its power-ups are on the page.
    if (kind === "BINGO") {
        $("leave").hidden = false;
        $("leave").addEventListener("click", leave);
        $("powerups").hidden = false;
        $("powerups").addEventListener("click", showPowerupCart);
        document.body.classList.add("bingo");
        bingo.card = dealCard();
        drawCard();
        drawPowerUps();
    }
    $("less").addEventListener("click", function () {
        changeBet(-1);
    });
    $("more").addEventListener("click", function () {
        changeBet(1);
    });
    show();

    var request = tournament.on ? "tournament_machine_data_request" : "machine_data_request";
    if (connector.launch.machineData) {
        takeMachineData(connector.decodeMachineData(connector.launch.machineData));
    } else {
        connector.send(request, {userID: connector.launch.userID, machineID: connector.launch.machineName});
    }
    connector.send("machine_loaded");
    if (tournament.on) startTournament();
    // The room's data, the player's power-ups among it, comes when asked.
    if (bingo.on) bingoResult({category: "levelData_request"});
})();
