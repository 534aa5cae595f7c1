#pragma once

namespace vexor::Firmware {

// The unit in which the trigonometric functions read and write angles. The
// calculator's own angle setting maps onto it one to one.
enum class AngleMode { degrees, radians, grads };

} // namespace vexor::Firmware
