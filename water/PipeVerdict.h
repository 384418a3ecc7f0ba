#pragma once

// The pipe-size verdict for a running water-flow total (m³/h).
// The texts are UTF-8; two-size verdicts hold a '\n' between supply and return.
const char* PipeVerdict(double totalFlow);
