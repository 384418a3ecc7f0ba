#pragma once

#include "Actions.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {

class DialogRules;

// Turns the fuzzer's bytes into actions, one at a time. Every action is one the driver
// accepts; ending the main dialog takes a rare byte, so that an input is used to its end.
class ActionGenerator {
public:
    ActionGenerator(const std::uint8_t* data, std::size_t size, const DialogRules& rules);

    // The next action on the main dialog, or on the About box; nothing when the bytes are used up.
    std::optional<Action> Next(bool inAbout, int dialogWidth, int dialogHeight);

private:
    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    bool More() const { return m_at < m_size; }
    bool RarelyEnd() { return Byte() >= 0xF8; }
    std::string Text();
    int Control();
    Action Menu(bool inAbout, int width, int height);
    Action MainAction(int width, int height);
    Action AboutAction(int width, int height);
    unsigned SystemCommand(bool mayEnd);

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
    int m_actions = 0;
    std::vector<int> m_controls; // every control with an id of its own
    std::vector<int> m_edits;
};

} // namespace fuzz
