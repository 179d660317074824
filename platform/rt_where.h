#pragma once
// The place in the game's code that called a runtime service: every
// service takes it as a default argument, so an error report names the
// caller's line. std::source_location where the library has it; clang 14
// (the fuzzing build's compiler) lacks it with the system's standard
// library, and gets the same through the compiler's builtins.
#include <cstdint>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
using rt_where = std::source_location;
#else
class rt_where {
public:
    static constexpr rt_where current(const char* file = __builtin_FILE(), std::uint_least32_t line = __builtin_LINE(),
                                      const char* function = __builtin_FUNCTION()) noexcept {
        rt_where w;
        w.file_ = file;
        w.line_ = line;
        w.function_ = function;
        return w;
    }
    constexpr rt_where() noexcept = default;
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr const char* function_name() const noexcept { return function_; }
    constexpr std::uint_least32_t line() const noexcept { return line_; }
    constexpr std::uint_least32_t column() const noexcept { return 0; }

private:
    const char* file_ = "";
    const char* function_ = "";
    std::uint_least32_t line_ = 0;
};
#endif
