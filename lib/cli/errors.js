'use strict';
// The two ways the command stops early: a usage error (exit status 2) and input that cannot be
// read on (exit status 1). Both carry a message for standard error.

class UsageError extends Error {}

class InputError extends Error {}

module.exports = { UsageError, InputError };
