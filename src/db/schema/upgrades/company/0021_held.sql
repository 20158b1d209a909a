-- Changes nothing: this number is held for a step of its own.
DO 0;
