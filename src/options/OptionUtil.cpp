#include "options/OptionUtil.h"

namespace grue {

void OptionUtil::UpdateSelectLocale(int) {}

void OptionUtil::UpdateScreenResolution(int) {}

}  // namespace grue
