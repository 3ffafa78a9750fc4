// The glue between the page and the game's module: the address's query becomes the game's
// options, the page's events become the phone's (back key, background and foreground), and
// window.ringfall shows a script what a headless run prints.
(function () {
  "use strict";

  // A phone's pixel ratio of 3 would make the software side of a browser draw nine pixels for one;
  // two keeps the picture sharp at under half the cost. SDL reads the ratio from the page.
  const kMostPixelsPerPoint = 2;
  const deviceRatio = window.devicePixelRatio || 1;
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    get: () => Math.min(deviceRatio, kMostPixelsPerPoint),
  });

  // "?scene=Flappy&autoplay&seed=1" gives --scene=Flappy --autoplay --seed=1.
  const words = [];
  for (const [name, value] of new URLSearchParams(location.search)) {
    words.push(value === "" ? "--" + name : "--" + name + "=" + value);
  }
  const limited = words.some((w) => w.startsWith("--frames=") || w.startsWith("--levels="));

  const ringfall = {
    ready: false,
    done: false,
    status: null,
    saved: 0,
    summary() {
      if (!module.calledRun) return null;
      return JSON.parse(module.UTF8ToString(module._ringfall_summary()));
    },
  };
  window.ringfall = ringfall;

  const canvas = document.getElementById("canvas");
  const note = document.getElementById("note");
  const say = (text) => {
    if (!note) return;
    note.textContent = text;
    note.hidden = !text;
  };

  function ended(summaryText, status, quit) {
    ringfall.done = true;
    ringfall.status = status;
    if (!quit || limited) return;
    // A confirmed language restarts the game, as on the phone; any other quit leaves the game's
    // page the way the player came.
    const summary = JSON.parse(summaryText);
    if (summary.prefs && summary.prefs.LanguageCheck === 1) {
      location.reload();
      return;
    }
    say("Tap to play again");
    document.addEventListener("pointerdown", () => location.reload(), { once: true });
    history.go(-2);
  }

  // The game keeps one history entry of its own: the back gesture pops it and is the phone's
  // back key; a new one is pushed for the next.
  function keepHistoryEntry() {
    history.pushState({ ringfall: true }, "");
  }
  window.addEventListener("popstate", () => {
    if (!module.calledRun || ringfall.done) return;
    module._ringfall_back();
    keepHistoryEntry();
  });
  keepHistoryEntry();

  function visibility(visible) {
    if (module.calledRun) module._ringfall_visibility(visible ? 1 : 0);
  }
  document.addEventListener("visibilitychange", () => visibility(document.visibilityState === "visible"));
  window.addEventListener("pagehide", () => visibility(false));
  window.addEventListener("pageshow", (event) => {
    if (event.persisted) visibility(true);
  });

  const module = {
    arguments: words,
    canvas: canvas,
    print: (text) => console.log(text),
    // The game's log: "[info] ...", "[warning] ...", "[error] ...".
    printErr: (text) =>
      text.startsWith("[info]") ? console.log(text) : text.startsWith("[warning]") ? console.warn(text) : console.error(text),
    setStatus: (text) => say(text ? "Loading\u2026" : ""),
    onGameReady() {
      ringfall.ready = true;
      say("");
    },
    onGameEnded: ended,
    onStorageSynced() {
      ringfall.saved += 1;
    },
    onAbort(what) {
      say("The game stopped: " + what);
    },
  };
  // WebGL contexts lost to the system (a phone under memory pressure) come back only on a reload.
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    say("Tap to reload");
    document.addEventListener("pointerdown", () => location.reload(), { once: true });
  });
  window.Module = module;

  const script = document.createElement("script");
  script.src = "ringfall.js";
  script.async = true;
  document.body.appendChild(script);
})();
