/* The out-of-sequence analyser. Included by analyser/analyser.i. */

#ifndef LW_ANALYSER_OUTOFSEQUENCE_I
#define LW_ANALYSER_OUTOFSEQUENCE_I

LW_API_CLASS(OutOfSequence)
LW_RECEIVE_TAG_OPERATIONS_HIDDEN(OutOfSequence)
%include "api/analyser/OutOfSequence.h"

#endif
