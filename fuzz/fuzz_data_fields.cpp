// The sheet table and the animation file as the game opens them: the table
// read whole as a binary file, the animation file field by field as texts
// (and, through a second number, as numbers), as far as its fields go.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "rt_file.h"
#include "shell/shared_state.h"

namespace {

constexpr std::int32_t table_no = 1;
constexpr std::int32_t text_no = 2;
constexpr std::int32_t number_no = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_reset();
    const std::string file = fuzz_write_file("vizedo1.dat", data, size);
    fuzz_run([&] {
        std::vector<unsigned char> table(sizeof(sprite_sheets));
        rt_open(file, RtOpenMode::binary, table_no);
        rt_file_get(table_no, table.data(), table.size());
        rt_close(table_no);

        rt_open(file, RtOpenMode::input, text_no);
        rt_open(file, RtOpenMode::input, number_no);
        std::string field;
        std::int16_t number = 0;
        for (std::int64_t n = 0; n < static_cast<std::int64_t>(anim_script_count); ++n) {
            if (!rt_file_input_string(text_no, field)) break;
            rt_file_input_number(number_no, number);
        }
        rt_close(text_no);
        rt_close(number_no);
    });
    return 0;
}
