#pragma once

namespace engine {
class Behaviour;
}

namespace schooltest {

// How every school test game ends once solved: it reports to the school test manager, then its panel (the
// game's own object, with a canvas group) fades out: the opacity falls from 1 by 0.01 every 0.01 s, and the
// first step that finds it at 0 or below switches the panel off. The fade is a routine of `game`.
void ReportSolvedAndFadeOut(engine::Behaviour& game);

}  // namespace schooltest
