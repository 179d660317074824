#pragma once
// A backend may answer the random draws itself: the headless backend plays
// back values a test queued. The real backend sets no hook, which costs
// rt_rnd one test of a null pointer.

// Answers one draw of rt_rnd: true when `value` holds the answer, false to
// let the generator draw as usual.
using RndHook = bool (*)(float& value);
extern RndHook rnd_hook;
