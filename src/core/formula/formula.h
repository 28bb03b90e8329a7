// The formula engine: normalizer, tokenizer and postfix compiler, evaluator,
// and the diagnosis of a formula it refuses.
// Errors are texts handed back through a string that is empty on success.
#pragma once

#include "formula/compile.h"
#include "formula/diagnose.h"
#include "formula/evaluate.h"
#include "formula/formula_vars.h"
#include "formula/normalize.h"
#include "formula/postfix.h"
