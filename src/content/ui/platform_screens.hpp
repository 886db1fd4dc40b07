#pragma once

namespace thornveil {

/// Gives the platform a toast that is drawn over every scene, unless it has one of its own.
void BuildToast();
/// The plain screen that the local advertising kit shows.
void AddAdvertPlaceholderTemplate();

}  // namespace thornveil
