#pragma once
// Number format of axis labels and table values; saved by name ("Auto", "Decimal", "Scientific").
enum ENumberFormat : int { FORMAT_AUTO = 0, FORMAT_DECIMAL = 1, FORMAT_SCIENTIFIC = 2 };
