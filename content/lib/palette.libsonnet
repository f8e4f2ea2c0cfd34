// The interface's colours, shared by the skin's pictures and by the windows built from them.
{
  colors: {
    cocoa: '#4A2A1D',
    brown: '#8F6547',
    tan: '#DDBE8E',
    sand: '#F1DDB4',
    cream: '#FFF5DE',
    white: '#FFFFFF',
    night: '#2A1B33',
    gold: '#FFD23F',
    green: '#6CCB3C',
    orange: '#FFA424',
    red: '#F2564B',
    blue: '#3FA9F5',
    purple: '#A96BF0',
    // Darker kin that read as text on cream.
    good: '#2E8F1E',
    bad: '#D6362B',
    accent: '#1F7AD1',
  },

  // Bevelled things: the lit top, the face and the lip below it.
  tones: {
    green: ['#A4EC5E', '#5FC437', '#38902A'],
    orange: ['#FFD357', '#FF9F21', '#D06A12'],
    red: ['#FF9079', '#F04F47', '#B42F36'],
    blue: ['#7FD8FF', '#38A3F2', '#2570C2'],
    purple: ['#D3A4FF', '#A365EE', '#7340BC'],
    yellow: ['#FFF08A', '#FFD23F', '#DB9A1A'],
    plain: ['#FFFDF4', '#FBE9C4', '#D9B583'],
    gray: ['#D5D0CB', '#ABA49F', '#7F7773'],
  },

  // By grade: the light centre of a frame's backing, the grade's own colour, and its shade.
  grades: {
    common: ['#C9EFA6', '#7DC855', '#4F9A3A'],
    rare: ['#B4E6FF', '#45A8F2', '#2A74C4'],
    epic: ['#E5C4FF', '#AC68F0', '#7A42C0'],
    legend: ['#FFF1A6', '#FFB92E', '#E07F14'],
  },
}
