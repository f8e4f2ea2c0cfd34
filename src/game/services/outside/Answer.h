#pragma once

#include "engine/scene/FrameLoop.h"
#include "game/utility/Prelude.h"

namespace velmora {

/// What an outside service says to a request: empty until it has answered, on a later frame.
template <class T> using Answer = std::optional<T>;

/// Has `work` answer at the start of the next frame.
template <class Work> auto AnswerLater(Work work) {
    using Result = Answer<std::invoke_result_t<Work>>;
    const auto answer = std::make_shared<Result>();
    FrameLoop::Post([answer, work] { *answer = work(); });
    return std::shared_ptr<const Result>(answer);
}

} // namespace velmora
