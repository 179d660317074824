#include "key_cases.h"

#include <thread>

#include "key_probe.h"
#include "rt_input.h"

namespace {

void act(Display* x, Window probe, Window other, const KeyStep& s) {
    switch (s.act) {
    case KeyAct::down: fake_key(x, s.sym, true); break;
    case KeyAct::up: fake_key(x, s.sym, false); break;
    case KeyAct::focus_probe: XSetInputFocus(x, probe, RevertToPointerRoot, CurrentTime); break;
    case KeyAct::focus_other: XSetInputFocus(x, other, RevertToPointerRoot, CurrentTime); break;
    }
    XFlush(x);
}

void play(Display* x, Window probe, Window other, const KeyCase& c) {
    if (c.late > 0) XGrabServer(x);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        act(x, probe, other, c.steps[i]);
        if (i + 1 == c.late) {
            XUngrabServer(x);
            XFlush(x);
        }
        std::this_thread::sleep_for(c.steps[i].then);
    }
}

}  // namespace

void check_key_cases(Display* x, Window probe, Window other, const std::vector<KeyCase>& cases) {
    int last = rt_inp(0x60);
    typed_now();
    for (const KeyCase& c : cases) {
        play(x, probe, other, c);
        const std::vector<int> codes = read_port_codes(c.codes.size(), last, std::chrono::milliseconds(400));
        const std::string what(c.what);
        if (codes != c.codes)
            key_probe_fail(what + ": codes " + codes_text(codes) + ", expected " + codes_text(c.codes));
        if (typed_now() != c.typed) key_probe_fail(what + ": typed other characters than one a press");
    }
}
