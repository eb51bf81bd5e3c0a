// columns.js - the columns of the notes table that the score of a parse gives (score_glue.cpp
// makes it), shared by the module and the page.

/** The columns of score().notes, in order. */
export const NOTE_COLUMNS = ['seq', 'start', 'end', 'key', 'pc', 'oct', 'acc', 'num', 'den',
  'dots', 'absolute', 'chord', 'bar', 'beat', 'spanOffset', 'spanLength'];
