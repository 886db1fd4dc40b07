#pragma once

namespace thornveil {

/// Lets go of this process's hold on the pages of code of the program and its libraries: code is never written, so
/// the file holds each page as it was. A page still in use comes back from the system's file cache at its next touch,
/// and the rest, such as the driver's shader compiler between two screens, stays out.
void ReleaseCodePages();

}  // namespace thornveil
