// How many digits a step has, then the suffix of each step.
{
  countUnit_local: {
    English: '3,K,M,B,T,Qa,Qi,Sx,Sp,Oc,No,Dc',
    Korean: '4,만,억,조,경,해,자,양,구,간,정,재,극',
    Japanese: '4,万,億,兆,京,垓,秭,穣,溝,澗,正,載,極',
    ChineseTraditional: '4,萬,億,兆,京,垓,秭,穰,溝,澗,正,載,極',
  },
}
