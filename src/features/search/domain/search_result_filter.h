#pragma once

// Which groups of the results are shown.
enum class SearchResultFilter { all, categories, links };
