// What the word and name filters refuse, as regular expressions.
local abuse = [
  'f+u+c+k',
  'sh[i1]t(?!ake)',
  'b[i1]tch',
  'asshole',
  'bastard',
  '\\bcunt',
  'whore',
  '\\bnazis?\\b',
  'hitler',
  '[시씨][0-9]*[발팔]',
  '병신',
  '개새끼',
  '지랄',
  '좆',
];
local staffTitles = ['^admin', 'moderator', 'gamemaster', '^gm[0-9]*$', 'velmora', '운영자', '관리자'];

// The filter ties the first alternative to the start of a word and lets the last never match, so both are blanks.
local pattern(words) = '(?i)(?!)|' + std.join('|', words) + '|';

{
  'TableData/BadWord.txt': pattern(abuse),
  'TableData/BadName.txt': pattern(abuse + staffTitles),
}
