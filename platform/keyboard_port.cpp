// The keyboard port and typed characters on top of the input queues.
#include "input_queue.h"
#include "rt_input.h"

namespace {

constexpr std::int32_t keyboard_port = 0x60;

}  // namespace

std::int32_t rt_inp(std::int32_t port, rt_where where) {
    if (port != keyboard_port) {
        rt_error(rt_err_illegal_function_call, where);
        return 0;
    }
    return input_queue_take_scan();
}

std::string rt_inkey() { return input_queue_take_typed(); }
